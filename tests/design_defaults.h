#pragma once
// The sheets' default inputs as the designs take them: the start of the
// design tests' worked examples and of the property tests' sweeps.
#include "anchorage/anchorage_design.h"
#include "bending/bending_design.h"
#include "shear/shear_design.h"

namespace testing_support {

// The sheet's defaults but for the member class: C30, 三级, 高强度I级,
// 0.111 mm, one layer, one row, 一般构件 (ff 2300, εf 0.01).
inline bending::Input bendingDefaults() {
    bending::Input in;
    in.b = 250;
    in.h = 500;
    in.a = 25;
    in.As = 1257;
    in.AsPrime = 509;
    in.Mok = 150;
    in.M = 220;
    in.fc = 14.3;
    in.ft = 1.43;
    in.fy = 360;
    in.ff = 2300;
    in.ef = 230000;
    in.epsF = 0.01;
    in.memberClass = materials::MemberClass::Ordinary;
    in.tf = 0.111;
    in.nf = 1;
    return in;
}

// The sheet's defaults but for the member class: C30, 一级 stirrups ϕ8 @ 200
// with two legs, 高强度I级 0.111 mm in one layer for 一般构件 (ff 2300),
// strips 300 high at 200, glued or steel-anchored U-hoops under uniform
// load (λ = 3).
inline shear::Input shearDefaults() {
    shear::Input in;
    in.b = 250;
    in.h = 500;
    in.a = 25;
    in.n = 2;
    in.s = 200;
    in.Asv = shear::legArea(8);
    in.V = 200;
    in.Sf = 200;
    in.hf = 300;
    in.nf = 1;
    in.fc = 14.3;
    in.ft = 1.43;
    in.fyv = 210;
    in.ff = 2300;
    in.tf = 0.111;
    in.lambda = 3;
    in.psiVb3 = 0.92;
    in.psiVb15 = 0.63;
    in.psiVbStep = 0.29;
    return in;
}

// The sheet's defaults: 三级, C30, 七度区, 二类, an important member that is
// no cantilever, a load-bearing bar in tension, d 20, S1 150, S2 75.
inline anchorage::Input anchorageDefaults() {
    anchorage::Input in;
    in.d = 20;
    in.As = anchorage::barArea(20);
    in.S1 = 150;
    in.S2 = 75;
    in.fy = 360;
    in.fcuk = 30;
    in.zoneNo = 2;
    in.siteClassNo = 2;
    in.member = anchorage::Member::Important;
    in.memberFactor = 1.15;
    in.cantileverFactor = 1.0;
    in.moistureFactor = 1.1;
    in.temperatureFactor = 1;
    in.loadBearing = true;
    return in;
}

}  // namespace testing_support
