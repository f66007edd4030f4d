#include "project/table.h"

#include <algorithm>
#include <utility>

#include "anchorage/anchorage_input.h"
#include "bending/bending_input.h"
#include "shear/shear_input.h"

namespace project {

namespace {

const char* const idCaption = "构件编号";
const char* const resultCaptions[] = {"结果一", "结果二", "结论"};

// A CSV field: quoted when it holds a comma, a quote or a line end.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// A header as it is matched: ASCII letters in lower case, blanks dropped.
std::string folded(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' || c == '\t') continue;
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // The ideographic space as well.
    for (std::size_t at; (at = out.find("\xE3\x80\x80")) != std::string::npos;) out.erase(at, 3);
    return out;
}

// Why the inputs name no record of the kind, or empty.
std::string recordRefusal(Kind kind, const form::Fields& inputs) {
    std::string why;
    switch (kind) {
    case Kind::Bending: bending::fromFields(inputs, &why); break;
    case Kind::Shear: shear::fromFields(inputs, &why); break;
    case Kind::Anchorage: anchorage::fromFields(inputs, &why); break;
    }
    return why;
}

}  // namespace

std::string csvRow(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + csvField(fields[i]);
    return line + "\r\n";
}

const std::vector<Column>& columnsOf(Kind kind) {
    static const std::vector<Column> bendingColumns = {
        {"b", "梁宽", "mm"}, {"h", "梁高", "mm"}, {"As", "受拉钢筋面积", "mm²"}, {"As2", "受压钢筋面积", "mm²"},
        {"M", "加固后弯矩", "kN·m"}, {"a", "钢筋合力点至边缘距离a", "mm"}, {"M0k", "加固前弯矩", "kN·m"},
        {"concrete", "混凝土强度等级", ""}, {"steel", "钢筋级别", ""}, {"sheetGrade", "碳纤维布强度级别", ""},
        {"thickness", "碳纤维布厚度", "mm"}, {"layers", "碳纤维布层数", ""}, {"barRows", "钢筋排数", ""},
        {"memberClass", "构件类别", ""}};
    static const std::vector<Column> shearColumns = {
        {"b", "梁宽", "mm"}, {"h", "梁高", "mm"}, {"V", "剪力设计值", "kN"}, {"a", "钢筋合力点至边缘距离a", "mm"},
        {"legs", "箍筋肢数", ""}, {"Sf", "条带间距Sf", "mm"}, {"hf", "条带竖向高度hf", "mm"}, {"s", "箍筋间距", "mm"},
        {"layers", "碳纤维布层数", ""}, {"stirrupDiameter", "箍筋直径", "mm"}, {"concrete", "混凝土强度等级", ""},
        {"sheetGrade", "碳纤维布强度级别", ""}, {"stirrupSteel", "箍筋级别", ""}, {"loadType", "荷载类型", ""},
        {"loadDistance", "荷载至支座边缘距离", "mm"}, {"hoopForm", "箍的形式", ""}, {"thickness", "碳纤维布厚度", "mm"},
        {"memberClass", "构件类别", ""}};
    static const std::vector<Column> anchorageColumns = {
        {"d", "钢筋直径", "mm"}, {"cover", "保护层厚度", "mm"}, {"S1", "植筋间距S1", "mm"}, {"S2", "植筋边距S2", "mm"},
        {"moisture", "混凝土孔壁潮湿影响系数", ""}, {"temperature", "使用环境的温度影响系数", ""},
        {"steel", "钢筋级别", ""}, {"concrete", "混凝土强度", ""}, {"zone", "抗震烈度", ""},
        {"siteClass", "场地类别", ""}, {"member", "植筋构件", ""}, {"force", "钢筋拉压", ""},
        {"purpose", "植筋性质", ""}};
    switch (kind) {
    case Kind::Bending: return bendingColumns;
    case Kind::Shear: return shearColumns;
    case Kind::Anchorage: break;
    }
    return anchorageColumns;
}

std::string exportTable(const Project& project, Kind kind) {
    const std::vector<Column>& columns = columnsOf(kind);
    std::vector<std::string> captions{idCaption}, units{""};
    for (const Column& c : columns) {
        captions.push_back(c.caption);
        units.push_back(c.unit);
    }
    for (const char* r : resultCaptions) {
        captions.push_back(r);
        units.push_back("");
    }
    std::string table = utf8Bom + csvRow(captions) + csvRow(units);
    for (const Member& m : project.members) {
        if (m.kind != kind) continue;
        std::vector<std::string> fields{m.id};
        for (const Column& c : columns) {
            const std::string* value = form::valueOf(m.inputs, c.key);
            fields.push_back(value ? *value : std::string());
        }
        const Result r = m.result.value_or(Result{});
        for (std::size_t i = 0; i < 2; ++i) fields.push_back(i < r.figures.size() ? r.figures[i] : std::string());
        fields.push_back(r.verdict);
        table += csvRow(fields);
    }
    return table;
}

std::vector<std::vector<std::string>> parseRows(std::string_view text, char separator) {
    if (text.starts_with(utf8Bom)) text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"' && field.empty()) {
            quoted = any = true;
        } else if (c == separator) {
            fields.push_back(std::exchange(field, {}));
            any = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            fields.push_back(std::exchange(field, {}));
            rows.push_back(std::exchange(fields, {}));
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (any || !field.empty()) {
        fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

Imported importTable(Project& project, Kind kind, std::string_view text, char separator) {
    Imported done;
    const std::vector<std::vector<std::string>> rows = parseRows(text, separator);
    if (rows.empty()) {
        done.refusals.push_back("第1行：没有表头");
        return done;
    }
    // Which key each column holds: by caption or by key.
    const std::vector<Column>& columns = columnsOf(kind);
    std::vector<std::string> keys;
    int idColumn = -1;
    for (std::size_t i = 0; i < rows[0].size(); ++i) {
        const std::string header = folded(rows[0][i]);
        std::string key;
        if (header == folded(idCaption) || header == "id") idColumn = static_cast<int>(i);
        for (const Column& c : columns)
            if (header == folded(c.caption) || header == folded(c.key)) key = c.key;
        keys.push_back(key);
    }
    if (idColumn < 0) {
        done.refusals.push_back("第1行：表头没有构件编号");
        return done;
    }
    // The units row, when there is one, holds no 编号.
    std::size_t first = 1;
    if (rows.size() > 1 && rows[1].size() > static_cast<std::size_t>(idColumn) && rows[1][idColumn].empty()) first = 2;
    Project result = project;
    for (std::size_t r = first; r < rows.size(); ++r) {
        const std::vector<std::string>& fields = rows[r];
        const std::string where = "第" + std::to_string(r + 1) + "行：";
        if (std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); })) continue;
        const std::string id = static_cast<std::size_t>(idColumn) < fields.size() ? fields[idColumn] : std::string();
        if (id.empty()) {
            done.refusals.push_back(where + "没有构件编号");
            continue;
        }
        auto member = std::find_if(result.members.begin(), result.members.end(),
                                   [&id](const Member& m) { return m.id == id; });
        if (member != result.members.end() && member->kind != kind) {
            done.refusals.push_back(where + id + "已是" + captionOf(member->kind) + "构件");
            continue;
        }
        form::Fields inputs = member != result.members.end() ? member->inputs : defaultInputs(kind);
        for (std::size_t i = 0; i < fields.size() && i < keys.size(); ++i) {
            if (keys[i].empty()) continue;
            bool found = false;
            for (form::Field& f : inputs)
                if (f.key == keys[i]) {
                    f.value = fields[i];
                    found = true;
                }
            if (!found) inputs.push_back({keys[i], fields[i]});
        }
        if (const std::string why = recordRefusal(kind, inputs); !why.empty()) {
            done.refusals.push_back(where + why);
            continue;
        }
        if (member == result.members.end()) {
            result.members.push_back({id, kind, inputs, std::nullopt, false});
            ++done.added;
        } else if (member->inputs != inputs) {
            member->inputs = inputs;
            member->changed = true;
            ++done.updated;
        }
    }
    if (done.refusals.empty()) {
        project = std::move(result);
    } else {
        done.added = done.updated = 0;
    }
    return done;
}

Imported pasteRows(Project& project, Kind kind, std::string_view text) {
    const std::vector<std::vector<std::string>> rows = parseRows(text, '\t');
    bool headed = false;
    if (!rows.empty())
        for (const std::string& cell : rows[0])
            headed = headed || folded(cell) == folded(idCaption) || folded(cell) == "id";
    if (headed) return importTable(project, kind, text, '\t');
    // The exported table's header, then the rows as pasted.
    std::string header = idCaption;
    for (const Column& c : columnsOf(kind)) header += std::string("\t") + c.caption;
    return importTable(project, kind, header + "\r\n" + std::string(text), '\t');
}

}  // namespace project
