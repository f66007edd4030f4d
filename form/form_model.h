#pragma once
// A window described once, as data: the window's own look and every control
// with its name, kind, caption, geometry (twips, relative to the client area
// or to the enclosing group box), font and colours. The Qt layer builds the
// widgets from this; the cores read the names and the start-up state.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The name of member `index` of a control array: "Option1_9".
inline std::string memberName(std::string_view array, int index) {
    std::string name(array);
    name += '_';
    name += std::to_string(index);
    return name;
}

enum class Kind {
    Label,    // static text; clickable when `clickable` is set
    TextBox,  // single-line text box that reports every change
    Button,   // push button; `graphical` gives it a coloured face
    Option,   // option button, exclusive with the options of the same parent
    Frame,    // untitled group box holding options
    Picture,  // picture box showing `picture`
    Table,    // rows of text under column headings; a row is chosen, opened (double click, Enter) and
              // the rows are sorted by a heading's click
};

enum class Align { Left, Center };

// A control's name together with its kind. The controls headers name every
// control this way, so that a handler or a text goes only to a control of
// the kind it is meant for; the name converts to the layout's string.
template <Kind K> struct Id {
    const char* name;
    operator std::string() const { return name; }
    constexpr operator const char*() const { return name; }
};
using TextBox = Id<Kind::TextBox>;
using Label = Id<Kind::Label>;
using Button = Id<Kind::Button>;
using Group = Id<Kind::Frame>;
using Picture = Id<Kind::Picture>;
using Table = Id<Kind::Table>;

// A member of a control array, by the array and its index: "Option1_9".
template <Kind K> struct MemberId {
    const char* array;
    int index;
    std::string name() const { return memberName(array, index); }
    operator std::string() const { return name(); }
};
using Option = MemberId<Kind::Option>;

// An array of options or of labels: its members are named by
// memberName(array, index).
template <Kind K> struct ArrayId {
    const char* name;
    operator std::string() const { return name; }
    constexpr operator const char*() const { return name; }
    constexpr MemberId<K> member(int index) const { return {name, index}; }
};
using OptionArray = ArrayId<Kind::Option>;
using LabelArray = ArrayId<Kind::Label>;
template <Kind K> constexpr MemberId<K> memberName(ArrayId<K> array, int index) { return array.member(index); }

struct Control;

// A control named so that it can only name a control: by its typed id, as
// a member of a typed array, or by its entry in the layout; never by a
// free string.
class Ref {
public:
    template <Kind K> Ref(Id<K> id) : name_(id.name) {}
    template <Kind K> Ref(MemberId<K> member) : name_(member.name()) {}
    Ref(const Control& control);
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

struct Font {
    std::string family;  // the Chinese name as written: "宋体", "新宋体", "黑体", "隶书"
    double points = 0;   // 0: the window's default font
    bool bold = false;
};

using Rgb = std::uint32_t;  // 0xRRGGBB
// The text colour of a result field whose calculation no longer stands for
// the inputs shown (FormCore::dimmed).
inline constexpr Rgb dimmedText = 0x808080;

// A column of a table: its heading and its width in twips.
struct Column {
    std::string caption;
    int width = 0;
};

struct Control {
    std::string array;  // name of the control or of its control array
    int index = -1;     // member index in the array, -1 for a single control
    Kind kind = Kind::Label;
    std::string caption;  // caption, or the text of a text box as created
    int left = 0, top = 0, width = 0, height = 0;  // twips
    std::string parent;   // empty: the client area; otherwise a Frame's name
    Font font;
    std::optional<Rgb> fore;  // unset: the system's text colour
    std::optional<Rgb> back;  // unset: transparent (labels) or the system face
    bool visible = true;
    bool graphical = false;  // coloured-face button, or push-button-style option
    bool clickable = false;  // label that takes clicks
    bool border = false;     // label drawn with a single-line border
    Align align = Align::Left;
    std::string picture;     // asset name for a picture box or graphical button
    std::string accessibleName;  // for screen readers; empty: the caption
    std::string description;     // tooltip and accessible description: symbol, unit, use
    std::vector<Column> columns;  // a table's columns

    // The control's name: "Text1", or "Option1_9" for member 9 of Option1.
    std::string name() const {
        return index < 0 ? array : memberName(array, index);
    }

    // Chainable settings for the layout tables.
    Control& withFont(Font f) { font = std::move(f); return *this; }
    Control& colours(std::optional<Rgb> text, std::optional<Rgb> face = std::nullopt) {
        fore = text;
        back = face;
        return *this;
    }
    Control& in(std::string frame) { parent = std::move(frame); return *this; }
    Control& member(int i) { index = i; return *this; }
    Control& hidden() { visible = false; return *this; }
    Control& centred() { align = Align::Center; return *this; }
};

// A control of the layout tables: kind, name, caption and place in twips.
inline Control make(Kind kind, std::string array, std::string caption, int left, int top, int width, int height) {
    Control c;
    c.kind = kind;
    c.array = std::move(array);
    c.caption = std::move(caption);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}

struct Form {
    std::string name;     // window name, also the Qt objectName
    std::string caption;  // title bar text
    int width = 0, height = 0;  // client area, twips
    std::string background;     // asset name, may be empty
    std::string icon;           // asset name; empty: the system's default icon
    Font font;                  // default font of the controls
    std::optional<Rgb> back;    // client-area colour under the background
    std::vector<Control> controls;  // creation order: later ones lie on top
    std::vector<std::string> tabOrder;  // control or group (Frame) names
};

// The controls the layout tables use most.
inline Control box(std::string name, int left, int top, int width, int height) {
    return make(Kind::TextBox, std::move(name), "", left, top, width, height);
}
inline Control frame(std::string name, int left, int top, int width, int height, Rgb face = 0xF0F0F0) {
    return make(Kind::Frame, std::move(name), "", left, top, width, height).colours(std::nullopt, face);
}
inline Control option(std::string array, int index, std::string caption, std::string frame, int left, int top,
                      int width, int height, Rgb face = 0xF0F0F0, Rgb text = 0x000000) {
    return make(Kind::Option, std::move(array), std::move(caption), left, top, width, height)
        .member(index)
        .in(std::move(frame))
        .colours(text, face);
}

// A window of the layout tables: name, caption, client area in twips, the
// background picture and the icon; controls in 宋体 9 pt unless they say.
inline Form makeForm(std::string name, std::string caption, int width, int height, std::string background,
                     std::string icon = "app_icon") {
    Form f;
    f.name = std::move(name);
    f.caption = std::move(caption);
    f.width = width;
    f.height = height;
    f.background = std::move(background);
    f.icon = std::move(icon);
    f.font = {"宋体", 9, false};
    return f;
}

inline Ref::Ref(const Control& control) : name_(control.name()) {}

// A name compared with a control's: a focus request, a face's object name.
template <Kind K> bool operator==(const std::string& name, Id<K> id) { return name == id.name; }
template <Kind K> bool operator==(const std::string& name, const MemberId<K>& member) { return name == member.name(); }
inline bool operator==(const std::string& name, const Ref& ref) { return name == ref.name(); }
// A control in a test's or a trace's message.
template <class Stream> Stream& operator<<(Stream& out, const Ref& ref) {
    out << ref.name();
    return out;
}

// Gives the named controls the caption they are known by (a text box or a
// result field takes the caption written above it).
inline void nameControls(Form& form, std::initializer_list<std::pair<const char*, const char*>> names) {
    for (const auto& [control, name] : names)
        for (Control& c : form.controls)
            if (c.name() == control) c.accessibleName = name;
}

// Tells what the named boxes mean: the text becomes the control's tooltip
// and its accessible description.
inline void describeControls(Form& form, std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [control, text] : texts)
        for (Control& c : form.controls)
            if (c.name() == control) c.description = text;
}

// The order a reader takes a window's text boxes, buttons and option groups
// in: rows from the top, each row from the left. A row is the topmost stop
// not yet taken and every stop that begins above its middle; an option
// group is one stop, at its frame.
std::vector<std::string> readingOrder(const Form& form);

// Pixels at 96 dots per inch for a length in twips.
inline int pixels(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / 15; }

}  // namespace ui
