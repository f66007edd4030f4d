#pragma once
// The widgets that draw the controls of a window as the sheets were laid out
// for: captions set one em a line in the Song faces' em box, their ink kept
// inside the box at any screen scale; faces, colours and pictures from the
// layout, drawn for the screen's pixel ratio; the keyboard focus as a dotted
// black-and-white frame; Enter pressing a focused button as Space does.
#include <functional>

#include "form/form_model.h"

class QAbstractButton;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace app {

// A label: its face, border and caption. `clicked`, if set, runs at a click
// on it (a press and a release inside it).
QLabel* makeLabel(const ui::Control& c, QWidget* parent, std::function<void()> clicked);
// A push button, with a coloured face or a picture for its face.
QPushButton* makeButton(const ui::Control& c, QWidget* parent);
// An option: a push-button-style one (graphical), or an option button beside
// its mark in the group's colours, which takes a click anywhere on it.
QAbstractButton* makeOption(const ui::Control& c, QWidget* parent);
// A group box holding options, in its colour.
QWidget* makeFrame(const ui::Control& c, QWidget* parent);
// A picture box: its picture at its own size from the top-left corner.
QWidget* makePicture(const ui::Control& c, QWidget* parent);

// A text the program writes into a box shows whole: one too wide for the
// box is set a little smaller and narrower while it is there (a text box
// keeps its face otherwise).
void fitToBox(QLineEdit* edit, const QFont& font);

}  // namespace app
