// Each sheet's input record: a saved design (named fields, as typed) put
// into a sheet reads back field for field; the window-free calculation of
// the record is the one the sheet shows; fields that name no option, or
// lack a key, are refused with the reason.
#include <gtest/gtest.h>

#include "anchorage/anchorage_controls.h"
#include "anchorage/anchorage_sheet.h"
#include "bending/bending_controls.h"
#include "bending/bending_sheet.h"
#include "fake_services.h"
#include "shear/shear_controls.h"
#include "shear/shear_sheet.h"

namespace {

using form::Fields;
using testing_support::FakeServices;

// Every key of each sheet set away from the sheet's defaults, with texts
// as an engineer types them (full-width digits, a trailing unit).
const Fields bendingFields = {
    {"b", "300"},      {"h", "６００"},    {"As", "1520.5"},         {"As2", "0"},       {"M", "260kN·m"},
    {"a", "40"},       {"M0k", "120"},     {"concrete", "C35"},      {"steel", "HRB500"}, {"sheetGrade", "高强度II级"},
    {"thickness", "0.167"}, {"layers", "两层"}, {"barRows", "双排以上"}, {"memberClass", "一般构件"},
};
const Fields shearFields = {
    {"b", "300"},          {"h", "700"},        {"V", "320"},                {"a", "40"},
    {"legs", "4"},         {"Sf", "150"},       {"hf", "500"},               {"s", "150"},
    {"layers", "2"},       {"stirrupDiameter", "10"}, {"concrete", "C40"},   {"sheetGrade", "高强度II级"},
    {"stirrupSteel", "三级"}, {"loadType", "集中荷载"}, {"loadDistance", "１２００"}, {"hoopForm", "环形箍及加锚封闭箍"},
    {"thickness", "0.167"}, {"memberClass", "一般构件"},
};
const Fields anchorageFields = {
    {"d", "25"},        {"cover", "30"},        {"S1", "200"},         {"S2", "100"},
    {"moisture", "1.15"}, {"temperature", "1.05"}, {"steel", "HRB500"}, {"concrete", "C40"},
    {"zone", "八度区"},  {"siteClass", "三类"},   {"member", "一般构件"}, {"force", "受压钢筋"},
    {"purpose", "构造植筋"},
};

// Puts the record of `fields` into a new sheet, reads it back, and
// calculates; the sheet, for the caller to compare its result.
template <class Sheet, class Record>
void enterAndReadBack(Sheet& sheet, FakeServices& services, const Fields& fields,
                      std::optional<Record> (*fromFields)(const Fields&, std::string*)) {
    sheet.load();
    std::string why;
    const std::optional<Record> record = fromFields(fields, &why);
    ASSERT_TRUE(record) << why;
    EXPECT_EQ(toFields(*record), fields);
    sheet.enter(*record);
    EXPECT_EQ(toFields(sheet.read()), fields);
    // Nothing was asked or said on the way in: the load's distance comes
    // with the record.
    EXPECT_TRUE(services.prompts.empty());
    EXPECT_EQ(services.messages, std::vector<std::string>{});
}

TEST(InputRecord, BendingReadsBackAndCalculatesAsAlone) {
    FakeServices services;
    bending::BendingSheet sheet(services);
    enterAndReadBack(sheet, services, bendingFields, &bending::fromFields);
    sheet.userClicked(bending::ctl::calculate);
    const bending::SheetInput record = *bending::fromFields(bendingFields);
    const bending::Calculation alone = bending::calculate(record);
    const bending::ResultTexts texts =
        bending::resultTexts(bending::designInput(record), alone.outcome, record.sheetGrade.description);
    EXPECT_EQ(sheet.text(bending::ctl::widthResult), texts.width);
    EXPECT_EQ(sheet.text(bending::ctl::bondLengthResult), texts.bondLength);
    EXPECT_FALSE(texts.width.empty());
}

TEST(InputRecord, ShearReadsBackAndCalculatesAsAlone) {
    FakeServices services;
    shear::ShearSheet sheet(services);
    enterAndReadBack(sheet, services, shearFields, &shear::fromFields);
    sheet.userClicked(shear::ctl::calculate);
    const shear::SheetInput record = *shear::fromFields(shearFields);
    // λ from the distance answered: 1200 / (700 − 40).
    EXPECT_DOUBLE_EQ(shear::designInput(record).lambda, 1200.0 / 660);
    const shear::ResultTexts texts = shear::resultTexts(shear::designInput(record), shear::calculate(record).outcome);
    EXPECT_EQ(sheet.text(shear::ctl::widthResult), texts.width);
    EXPECT_EQ(sheet.text(shear::ctl::layersResult), texts.layers);
    EXPECT_FALSE(texts.width.empty());
}

TEST(InputRecord, AnchorageReadsBackAndCalculatesAsAlone) {
    FakeServices services;
    anchorage::AnchorageSheet sheet(services);
    enterAndReadBack(sheet, services, anchorageFields, &anchorage::fromFields);
    sheet.userClicked(anchorage::ctl::calculate);
    const anchorage::Calculation alone = anchorage::calculate(*anchorage::fromFields(anchorageFields));
    ASSERT_TRUE(anchorage::usable(alone));
    const anchorage::ResultTexts texts =
        anchorage::resultTexts(alone.outcome, alone.thickness(anchorage::BarForce::Compression));
    EXPECT_EQ(sheet.text(anchorage::ctl::compressionLength), texts.compression);
    EXPECT_EQ(sheet.text(anchorage::ctl::minThickness), texts.thickness);
    // The compression option shows: the book is of the compression length.
    ASSERT_TRUE(sheet.bookData());
    EXPECT_FALSE(sheet.bookData()->tension);
}

// A key missing, or a caption that names no option, refuses the fields
// whole, saying which.
TEST(InputRecord, FieldsThatNameNothingAreRefused) {
    auto without = [](Fields fields, const std::string& key) {
        std::erase_if(fields, [&key](const form::Field& f) { return f.key == key; });
        return fields;
    };
    auto with = [](Fields fields, const std::string& key, const std::string& value) {
        for (form::Field& f : fields)
            if (f.key == key) f.value = value;
        return fields;
    };
    const struct {
        std::string why;
        std::optional<std::string> got;
    } cases[] = {
        {"no M", [&] { std::string w; bending::fromFields(without(bendingFields, "M"), &w); return w; }()},
        {"concrete: C99", [&] { std::string w; bending::fromFields(with(bendingFields, "concrete", "C99"), &w); return w; }()},
        {"barRows: 三排", [&] { std::string w; bending::fromFields(with(bendingFields, "barRows", "三排"), &w); return w; }()},
        {"loadType: 风荷载", [&] { std::string w; shear::fromFields(with(shearFields, "loadType", "风荷载"), &w); return w; }()},
        {"no purpose", [&] { std::string w; anchorage::fromFields(without(anchorageFields, "purpose"), &w); return w; }()},
        {"steel: 四级", [&] { std::string w; anchorage::fromFields(with(anchorageFields, "steel", "四级"), &w); return w; }()},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.why);
    EXPECT_FALSE(bending::fromFields(without(bendingFields, "M")));
}

}  // namespace
