#!/usr/bin/env python3
"""Writes the seed inputs of the design and event-sequence fuzz targets
from the worked examples (docs/design-basis.md), in the byte forms that
tests/fuzz/fuzz_support.h and tests/fuzz/event_fuzz.h read: every field from
the front, a number as its mode byte and its bytes. The boxes and controls
go by their place in the sheets' layouts (the order of the form's
controls). Run from anywhere: python3 tests/fuzz/corpus/make_corpus.py"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def number(v):  # mode 0: any double, little end first
    return bytes([0]) + struct.pack('<d', v)


def choice(i):
    return bytes([i])


def whole(v, lo):  # mode 0: lo + u16 % (hi - lo + 1)
    return bytes([0]) + struct.pack('<H', v - lo)


def write(target, name, data):
    folder = os.path.join(HERE, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data)


# Neighbour steps (Bytes::next): k units in the last place, a relative step
# of 10^-e, an absolute one of 10^(e-6), or another number.
def ulps(k):
    return bytes([0, k])


def relative(e):
    return bytes([1, e])


def absolute(e):
    return bytes([2, e])


def other(v):
    return bytes([3]) + number(v)


# --- bending design: b h a As As' Mok M, concrete, steel, grade, thickness,
# layers, rows; then neighbours: 0 M, 1 M at Mu (0) or 1.4 Mu (1), 2 Mok,
# 3 sheet, 4 concrete.
C = {'C15': 0, 'C20': 1, 'C25': 2, 'C30': 3, 'C35': 4, 'C40': 5}


def bending(b, h, a, As, AsP, Mok, M, concrete='C30', steel=2, grade=0, thickness=0, layers=0, rows=0):
    return (number(b) + number(h) + number(a) + number(As) + number(AsP) + number(Mok) + number(M) +
            choice(C[concrete]) + choice(steel) + choice(grade) + choice(thickness) + choice(layers) + choice(rows))


neighbours = (choice(0) + ulps(0) + choice(0) + relative(3) + choice(1) + bytes([0, 8]) + choice(1) + bytes([1, 8]) +
              choice(2) + absolute(7) + choice(3) + choice(0) + choice(3) + choice(3) + choice(4) + choice(5))
write('bending_design', 'defaults', bending(250, 500, 25, 1257, 509, 150, 220) + neighbours)
write('bending_design', 'two_layers', bending(250, 500, 25, 1257, 509, 150, 220, layers=1) + neighbours)
write('bending_design', 'x_2a', bending(250, 500, 25, 400, 0, 50, 80) + neighbours)
write('bending_design', 'x_2a_wf_below_1', bending(250, 250, 30, 400, 0, 20, 32) + neighbours)
write('bending_design', 'M_at_Mu', bending(250, 500, 25, 201, 0, 1, 32.562) + neighbours)
write('bending_design', 'xprime_at_limit', bending(250, 500, 25, 3000, 0, 10, 320) + neighbours)
write('bending_design', 'two_rows_c20', bending(250, 500, 25, 1257, 509, 20, 180, 'C20', 1, 1, 3, 3, 1) + neighbours)


# --- shear design: b h a n s (whole), stirrup diameter - 4, V, Sf (whole),
# hf, nf (whole), concrete, stirrup steel, grade, thickness, shear span,
# hoop form; then neighbours: 0 V, 1 V at Vcs (0) or Vmax (1), 2 stronger
# beam, 3 more sheet.
# The shear span: 0 λ = 3, 1 λ = 1.5, 2 λ = 1.5 + 1.5 · u16 / 65535.
def shear(b=250, h=500, a=25, n=2, s=200, d=8, V=200, Sf=200, hf=300, nf=1, concrete='C30', steel=0, grade=0,
          thickness=0, span=0, form=1):
    lam = choice(span) + (struct.pack('<H', 0x8000) if span == 2 else b'')
    return (whole(b, 50) + whole(h, 80) + whole(a, 10) + whole(n, 1) + whole(s, 50) + number(d - 4) + number(V) +
            whole(Sf, 1) + number(hf) + whole(nf, 1) + choice(C[concrete]) + choice(steel) + choice(grade) +
            choice(thickness) + lam + choice(form))


# V one unit in the last place up; V at Vcs and at Vmax; V up 1 %; two more
# legs; s one less; two more layers; hf up 10 %.
shear_neighbours = (choice(0) + ulps(0) + choice(1) + bytes([0, 8]) + choice(1) + bytes([1, 8]) + choice(0) +
                    relative(2) + choice(2) + choice(0) + choice(1) + choice(2) + choice(3) + choice(0) +
                    choice(3) + choice(0) + choice(1) + choice(3) + choice(3) + relative(1))
write('shear_design', 'defaults', shear() + shear_neighbours)
write('shear_design', 'strips_too_wide', shear(V=400) + shear_neighbours)
write('shear_design', 'net_spacing', shear(Sf=400) + shear_neighbours)
write('shear_design', 'between_limits', shear(b=120, h=580, a=40, span=2) + shear_neighbours)
write('shear_design', 'waist_strip', shear(h=600, V=250) + shear_neighbours)
write('shear_design', 'strip_height_1e-305', shear(hf=1e-305) + shear_neighbours)


# --- anchorage design: d, S1 - 5d, S2 - 2.5d, steel, grade - 1, zone - 1,
# site class - 1, member (0 ordinary, 1 important, 2 cantilever), moisture,
# temperature, load-bearing; then neighbours: 0 d, 1 concrete, 2 steel,
# 3 spacing, 4 demand.
def anchorage(d=20, S1=150, S2=75, steel=2, grade=3, zone=2, site=2, member=1, moisture=1.1, temperature=1,
              loadBearing=1):
    return (number(d) + number(S1 - 5 * d) + number(S2 - 2.5 * d) + choice(steel) + choice(grade - 1) +
            choice(zone - 1) + choice(site - 1) + choice(member) + number(moisture) + number(temperature) +
            bytes([loadBearing]))


anchorage_neighbours = (choice(0) + ulps(0) + choice(0) + absolute(6) + choice(1) + choice(1) + choice(2) + choice(2) +
                        choice(3) + absolute(7) + absolute(7) + choice(4) + choice(0) + choice(1) + choice(4) +
                        choice(3) + relative(1))
write('anchorage_design', 'defaults', anchorage() + anchorage_neighbours)
write('anchorage_design', 'c25_eighth_zone_d25', anchorage(d=25, grade=2, zone=3, member=0) + anchorage_neighbours)
write('anchorage_design', 'c40_cantilever_constructional',
      anchorage(d=25, S1=130, S2=65, grade=5, member=2, loadBearing=0) + anchorage_neighbours)
write('anchorage_design', 'grade_ii_d16', anchorage(d=16, S1=100, S2=50, steel=1) + anchorage_neighbours)
write('anchorage_design', 'd20_edge', anchorage(d=20, S1=140, S2=70) + choice(0) + ulps(0))


# --- rebar area: per row a diameter and a count (whole, -32768 .. 32767);
# then neighbours: row, count (1) or diameter (0), step.
def rebar(rows):
    return b''.join(number(d) + whole(n, -32768) for d, n in rows)


rebar_neighbours = choice(0) + bytes([1, 0]) + choice(1) + bytes([0]) + ulps(0) + choice(2) + bytes([0]) + absolute(6)
write('rebar_area_design', 'two_18', rebar([(18, 2), (20, 0), (22, 0)]) + rebar_neighbours)
write('rebar_area_design', 'four_25', rebar([(25, 4), (20, 0), (22, 0)]) + rebar_neighbours)
write('rebar_area_design', 'two_rows_of_3_20', rebar([(20, 3), (20, 3), (22, 0)]) + rebar_neighbours)


# --- event sequences: per event the services' answers (a shape byte: three
# answers of two bits, 0x40 an input text follows, 0x80 two save paths
# follow), then the event: 0 or 1 edit (box, text), 2 click (control),
# 3 end of edit (box), 4 close and reopen, 5 print.
YES, NO, CANCEL = 0, 1, 2
A, B_DOC, LOCKED, MISSING = 0, 1, 3, 4


def text(t):  # mode 1: bytes as they stand
    raw = t.encode('utf-8')
    return bytes([1, len(raw)]) + raw


def quiet():
    return bytes([0])


def answers(first, second=CANCEL, third=CANCEL, input_text=None, paths=None):
    shape = first | second << 2 | third << 4 | (0x40 if input_text is not None else 0) | (0x80 if paths else 0)
    data = bytes([shape])
    if input_text is not None:
        data += text(input_text)
    if paths:
        data += bytes(paths)
    return data


def edit(box, t, services=None):
    return (services or quiet()) + choice(0) + bytes([box]) + text(t)


def click(control, services=None):
    return (services or quiet()) + choice(2) + bytes([control])


def end_edit(box):
    return quiet() + choice(3) + bytes([box])


def reopen():
    return quiet() + choice(4)


def print_report():
    return quiet() + choice(5)


# bending: boxes 0 b, 1 h, 2 As, 3 As', 4 Mok, 5 M, 6 a; controls 3 C30,
# 13 一层, 14 两层, 20 0.333, 22 双排, 23 计算, 24 生成计算书.
report = click(24, answers(YES, paths=[A, A])) + click(24, answers(YES, paths=[A, A])) + \
    click(24, answers(NO, paths=[A, B_DOC])) + click(24, answers(YES, paths=[LOCKED, A]))
write('bending_events', 'defaults_and_reports', click(23) + report + print_report())
write('bending_events', 'x_2a', edit(2, '400') + edit(3, '0') + edit(4, '50') + edit(5, '80') + click(23) + report)
write('bending_events', 'layers_and_limits',
      click(14) + click(20) + click(23) + edit(5, '600') + click(23) + edit(5, '300') + edit(2, '400') +
      edit(3, '0') + click(23) + reopen() + click(22) + click(23))
# shear: boxes 0 b, 1 h, 2 a, 3 n, 4 s, 5 d, 6 nf, 7 V, 8 Sf, 9 hf; controls
# 9 集中荷载, 11 其它荷载, 24 计算, 25 生成计算书.
shear_report = click(25, answers(YES, paths=[A, A])) + click(25, answers(NO, paths=[A, B_DOC]))
write('shear_events', 'defaults_and_reports', click(24) + shear_report + shear_report + print_report())
write('shear_events', 'load_types',
      click(9, answers(CANCEL, input_text='1000')) + click(24) + click(11, answers(CANCEL, input_text='abc')) +
      click(24) + edit(7, '400') + click(24) + edit(7, '200') + edit(8, '400') + click(24) + shear_report)
write('shear_events', 'diameter_and_strip_height',
      edit(5, '3') + end_edit(5) + click(24) + edit(9, '1e-305') + click(24) + edit(9, '1e-300') + click(24) +
      edit(6, '5') + click(24))
# anchorage: boxes 0 d, 1 cover, 2 S1, 3 S2, 4 temperature, 5 moisture;
# controls 1 受压, 10 C25, 17 八度区, 19 悬挑, 23 构造, 24 计算, 26 关闭.
write('anchorage_events', 'defaults', click(24) + click(1) + click(24))
write('anchorage_events', 'worked_cases',
      click(10) + click(17) + click(21) + edit(0, '25') + click(24) + click(13) + click(19) + click(23) +
      edit(2, '130') + edit(3, '65') + click(24) + edit(5, '0') + click(24) + edit(5, '-1.1') + click(24) +
      click(26) + reopen() + click(24))
# rebar area: boxes 0 d1, 1 n1, 2 d2, 3 n2, 4 d3, 5 n3; control 0 计算.
write('rebar_area_events', 'worked_cases',
      click(0) + edit(0, '25') + edit(1, '4') + click(0) + edit(0, '20') + edit(1, '3') + edit(3, '3') + click(0) +
      edit(1, '2.5') + click(0) + edit(0, '18mm') + click(0))
# column: boxes 0 length, 1 width, 2 diameter, 3 cover, 4 N, 5 As; controls
# 0 方柱, 1 圆柱, 5 C30, 10 三级.
write('column_events', 'shapes',
      click(1) + edit(2, '700') + click(0) + edit(0, '600') + edit(4, '1500') + click(1) + click(10) + reopen())
# menu: bytes 0..6 click the buttons Command1 .. Command6 and Label3, 7 reopen.
write('menu_events', 'pages', bytes([3, 0, 5, 3, 1, 7, 4, 6, 2, 7, 3, 5]))
