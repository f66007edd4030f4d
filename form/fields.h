#pragma once
// A sheet's inputs as a plain list of named values: each box's text as the
// user typed it, each option group's selected caption, under a readable key
// ("b", "concrete"). This is what a saved design holds; a sheet's input
// record goes to it (toFields) and comes back from it (fromFields).
#include <initializer_list>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_model.h"

namespace form {

struct Field {
    std::string key;
    std::string value;
    friend bool operator==(const Field&, const Field&) = default;
};
using Fields = std::vector<Field>;

// The value under `key`, or nullptr.
inline const std::string* valueOf(const Fields& fields, std::string_view key) {
    for (const Field& f : fields)
        if (f.key == key) return &f.value;
    return nullptr;
}

// A check an input failed: what is said, and the box it concerns (which
// then takes the focus; empty: none).
struct Refusal {
    std::string message;
    std::optional<ui::Ref> box;
};

// The first refusal of a list of checks that fails, in order.
inline std::optional<Refusal> firstRefusal(std::initializer_list<std::pair<bool, Refusal>> checks) {
    for (const auto& [fails, refused] : checks)
        if (fails) return refused;
    return std::nullopt;
}

// Reads an input record back from fields, key by key; the first key that
// is missing, or whose caption names no row, is kept as the reason the
// fields were refused.
class FieldReader {
public:
    explicit FieldReader(const Fields& fields) : fields_(fields) {}

    // A box's text.
    template <class Entry> void text(std::string_view key, Entry& entry) {
        if (const std::string* v = find(key)) entry.text = *v;
    }
    // An option's caption, as the row of a table it names.
    template <class Row> void row(std::string_view key, const Row* (*byCaption)(const std::string&), Row& chosen) {
        const std::string* v = find(key);
        if (!v) return;
        if (const Row* found = byCaption(*v)) {
            chosen = *found;
        } else {
            refuse(key, *v);
        }
    }
    // An option's caption, as one of a list of captions (its index).
    template <class Enum, std::size_t N>
    void choice(std::string_view key, const char* const (&captions)[N], Enum& chosen) {
        const std::string* v = find(key);
        if (!v) return;
        for (std::size_t i = 0; i < N; ++i)
            if (*v == captions[i]) {
                chosen = static_cast<Enum>(i);
                return;
            }
        refuse(key, *v);
    }

    // Why the fields were refused: "no b", "concrete: C99"; empty if not.
    const std::string& refusal() const { return refusal_; }
    // The record read, or nullopt with the reason in `why`.
    template <class Record> std::optional<Record> result(Record record, std::string* why) const {
        if (refusal_.empty()) return record;
        if (why) *why = refusal_;
        return std::nullopt;
    }

private:
    const std::string* find(std::string_view key) {
        const std::string* v = valueOf(fields_, key);
        if (!v && refusal_.empty()) refusal_ = "no " + std::string(key);
        return v;
    }
    void refuse(std::string_view key, const std::string& value) {
        if (refusal_.empty()) refusal_ = std::string(key) + ": " + value;
    }

    const Fields& fields_;
    std::string refusal_;
};

}  // namespace form
