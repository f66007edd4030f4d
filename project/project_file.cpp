/*
 * Reads and writes the project file as key-ordered JSON, and also the recent-files list. toFile
 * writes the format, version, head and members, storing each input as a string, then merges back
 * the unknown keys remembered when the file was opened. fromFile checks the format and the
 * version, reads each member strictly, refuses duplicate ids, and gathers every unknown top-level
 * or member key into the kept text. That text holds a "file" object and a "members" object keyed
 * by member id, which is the shape toFile reads back. Every refusal comes with an empty project
 * and a message.
 */
#include "project/project_file.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <set>


namespace project {

namespace {

using Json = nlohmann::ordered_json;

// The keys of each object this version writes; any other is kept.
const std::set<std::string> fileKeys = {"format", "version", "project", "members"};
// These are exactly the member keys readMember reads; every other key on a member goes into kept.
const std::set<std::string> memberKeys = {"id", "kind", "inputs", "result", "changed"};

// The head's project field is stored under the key "name".
Json headJson(const Head& h) {
    return Json{{"name", h.project},   {"unit", h.unit},       {"number", h.number},
                {"designer", h.designer}, {"checker", h.checker}, {"approver", h.approver}};
}

// A text of the file: a string as it stands, a number as the shortest text
// that reads back as it (250, 0.111), as an option's caption has it.
std::optional<std::string> textOf(const Json& value) {
    // Booleans, null, arrays and objects give nullopt, which makes readMember refuse the member.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

// A missing key or a value that is not a string both give an empty string, so callers treat a
// wrong type the same as an absent key.
std::string stringAt(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Why a member is not one, or empty.
std::string readMember(const Json& m, std::size_t index, Member& member, Json& kept) {
    // index counts from 0 but the message counts from 1: the first member is "第1个构件".
    const std::string where = "第" + std::to_string(index + 1) + "个构件";
    if (!m.is_object()) return where + "不是对象";
    member.id = stringAt(m, "id");
    // The id is read first so that every later message can name the member.
    if (member.id.empty()) return where + "没有构件编号";
    const std::optional<Kind> kind = kindNamed(stringAt(m, "kind"));
    if (!kind) return member.id + "的类型“" + stringAt(m, "kind") + "”不是受弯、受剪或植筋";
    member.kind = *kind;
    const auto inputs = m.find("inputs");
    if (inputs == m.end() || !inputs->is_object()) return member.id + "没有输入";
    // Inputs keep the file's key order, because ordered_json preserves insertion order.
    for (const auto& [key, value] : inputs->items()) {
        const std::optional<std::string> text = textOf(value);
        if (!text) return member.id + "的输入" + key + "不是文字或数字";
        member.inputs.push_back({key, *text});
    }
    // The result is optional and read leniently. A result that is not an object leaves the member
    // without one, figures that are not strings are skipped, and a missing verdict becomes empty.
    if (const auto r = m.find("result"); r != m.end() && r->is_object()) {
        Result result;
        if (const auto f = r->find("figures"); f != r->end() && f->is_array())
            for (const Json& figure : *f)
                if (figure.is_string()) result.figures.push_back(figure.get<std::string>());
        result.verdict = stringAt(*r, "verdict");
        result.refused = r->value("refused", false);
        member.result = result;
    }
    member.changed = m.value("changed", false);
    // Only keys outside memberKeys are kept, so the known keys are never duplicated on save.
    for (const auto& [key, value] : m.items())
        if (!memberKeys.count(key)) kept[key] = value;
    return {};
}

}  // namespace

std::string toFile(const Project& project, const std::string& kept) {
    Json file = {{"format", fileFormat},
                 {"version", std::to_string(fileMajor) + "." + std::to_string(fileMinor)},
                 {"project", headJson(project.head)},
                 {"members", Json::array()}};
    // kept is parsed without exceptions; text that does not parse gives a discarded value, which
    // is not an object, so no extras are merged.
    const Json extra = kept.empty() ? Json::object() : Json::parse(kept, nullptr, false);
    const Json* memberExtras = extra.is_object() && extra.contains("members") ? &extra["members"] : nullptr;
    for (std::size_t i = 0; i < project.members.size(); ++i) {
        const Member& m = project.members[i];
        Json inputs = Json::object();
        for (const form::Field& f : m.inputs) inputs[f.key] = f.value;
        Json member = {{"id", m.id}, {"kind", captionOf(m.kind)}, {"inputs", inputs}};
        if (m.result)
            member["result"] = {{"figures", m.result->figures},
                                {"verdict", m.result->verdict},
                                {"refused", m.result->refused}};
        member["changed"] = m.changed;
        // Extras are found by member id, so a member renamed since opening no longer receives its
        // kept keys. They are written after the known keys.
        if (memberExtras && memberExtras->contains(m.id))
            for (const auto& [key, value] : (*memberExtras)[m.id].items()) member[key] = value;
        file["members"].push_back(member);
    }
    // File-level extras are appended after "members".
    if (extra.is_object() && extra.contains("file"))
        for (const auto& [key, value] : extra["file"].items()) file[key] = value;
    // Indented by two spaces, with a final newline.
    return file.dump(2) + "\n";
}

Opened fromFile(std::string_view text) {
    const Json file = Json::parse(text, nullptr, false);
    if (file.is_discarded()) return {std::nullopt, "文件不完整或已损坏", {}};
    if (!file.is_object() || stringAt(file, "format") != fileFormat) return {std::nullopt, "不是工程文件", {}};
    const std::string version = stringAt(file, "version");
    int major = 0, minor = 0;
    // The version must begin with two integers. "1.0" gives major 1; "1" alone fails because only
    // one value is read; "0.9" is refused because its major is 0.
    if (std::sscanf(version.c_str(), "%d.%d", &major, &minor) != 2 || major < 1)
        return {std::nullopt, "版本“" + version + "”无法识别", {}};
    // For the current major version, any minor version is accepted; only a greater major version
    // is refused.
    if (major > fileMajor) return {std::nullopt, "由较新版本的程序保存（版本 " + version + "），请升级程序后再打开", {}};
    // The project is engaged from the start so that the head and members fill in place; every
    // refusal below returns a fresh Opened.
    Opened opened{Project{}, {}, {}};
    Project& project = *opened.project;
    // A missing or malformed head leaves the head empty instead of refusing the file.
    if (const auto h = file.find("project"); h != file.end() && h->is_object())
        project.head = {stringAt(*h, "name"),     stringAt(*h, "unit"),    stringAt(*h, "number"),
                        stringAt(*h, "designer"), stringAt(*h, "checker"), stringAt(*h, "approver")};
    const auto members = file.find("members");
    if (members == file.end() || !members->is_array()) return {std::nullopt, "没有构件列表", {}};
    Json kept = {{"file", Json::object()}, {"members", Json::object()}};
    std::set<std::string> ids;
    for (std::size_t i = 0; i < members->size(); ++i) {
        Member member;
        Json extra = Json::object();
        // The first member that cannot be read stops the whole read.
        if (const std::string why = readMember((*members)[i], i, member, extra); !why.empty())
            return {std::nullopt, why, {}};
        if (!ids.insert(member.id).second) return {std::nullopt, "构件编号重复：" + member.id, {}};
        // Only members that actually have unknown keys get an entry in kept.
        if (!extra.empty()) kept["members"][member.id] = extra;
        project.members.push_back(std::move(member));
    }
    for (const auto& [key, value] : file.items())
        if (!fileKeys.count(key)) kept["file"][key] = value;
    // kept stays empty when nothing was unknown, which makes toFile start from an empty object.
    if (!kept["file"].empty() || !kept["members"].empty()) opened.kept = kept.dump();
    return opened;
}

// A read failure and a parse refusal both get the same prefix naming the file.
Opened open(files::FileSystem& files, const std::string& path) {
    const std::optional<std::string> text = files.read(path);
    Opened opened = text ? fromFile(*text) : Opened{std::nullopt, "文件无法读取", {}};
    if (!opened.project) opened.refusal = "无法打开工程文件 " + path + "：" + opened.refusal;
    return opened;
}

std::optional<std::string> save(files::FileSystem& files, const std::string& path, const Project& project,
                                const std::string& kept) {
    // replace reports success, so nullopt here means the file was written.
    if (files.replace(path, toFile(project, kept))) return std::nullopt;
    return "工程文件保存失败：" + path;
}

std::string pathsText(const std::vector<std::string>& paths) {
    // A path that is no UTF-8 (a Linux file name may be any bytes) is written
    // with replacement characters: it names nothing then, and is dropped.
    return nlohmann::json(paths).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Text that does not parse, or is not an array, gives an empty list; entries that are not strings
// are skipped.
std::vector<std::string> pathsFrom(std::string_view text) {
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> paths;
    if (!list.is_array()) return paths;
    for (const nlohmann::json& p : list)
        if (p.is_string()) paths.push_back(p.get<std::string>());
    return paths;
}

}  // namespace project
