/*
 * Gathers the built packs and ties their tables and texts to lines of the source files, so that a
 * fault can name its place. Load opens the packs first, since the words of the texts come from the
 * "gamedata" bundle; the .toml sources only add locations. Mounting is a separate step, and it
 * replaces whatever was mounted before.
 */
#include "tools/check_content/Content.h"

#include <fstream>
#include <set>
#include <span>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ShippedContent.h"
#include "engine/core/Parse.h"
#include "game/core/MetaData.h"

namespace fs = std::filesystem;

namespace {
struct SourceLine {
    std::string location, text;
};

// The set sorts the paths. Directory iteration has no fixed order, and without sorting the rows of
// a sheet could change places between runs.
std::set<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.insert(entry.path());
    }
    return files;
}

/// Without blank lines and comments.
std::vector<SourceLine> LinesOf(const fs::path& file, const fs::path& projectFolder) {
    std::vector<SourceLine> lines;
    std::ifstream stream(file);
    const std::string name = file.lexically_relative(projectFolder);
    int number = 1;
    // The number goes up for skipped lines too, so it matches the line in the file.
    for (std::string text; std::getline(stream, text); ++number) {
        // The blank test comes first, so text[0] exists. A "#" after leading spaces does not make
        // a comment.
        if (!Trimmed(text).empty() && text[0] != '#') lines.push_back({fmt::format("{}:{}", name, number), text});
    }
    return lines;
}

std::vector<std::string> CellsOf(std::string_view line) {
    std::vector<std::string> cells;
    // The "<=" keeps an empty last cell: "a", tab, "b", tab gives "a", "b" and "".
    for (size_t start = 0; start <= line.size();) {
        const size_t end = std::min(line.find('\t', start), line.size());
        cells.emplace_back(Trimmed(line.substr(start, end - start)));
        start = end + 1;
    }
    return cells;
}

void AddRows(const std::vector<SourceLine>& lines, std::vector<TableRow>& rows) {
    if (lines.empty()) return;
    const std::vector<std::string> header = CellsOf(lines.front().text);
    for (const SourceLine& line : std::span(lines).subspan(1)) {
        TableRow& row = rows.emplace_back(line.location);
        const std::vector<std::string> cells = CellsOf(line.text);
        // Cells beyond the header are dropped, and columns that a short line lacks read as empty.
        for (size_t index = 0; index < std::min(cells.size(), header.size()); ++index)
            row.cells[header[index]] = cells[index];
    }
}

void LoadTables(Content& content, const fs::path& projectFolder) {
    const fs::path folder = projectFolder / "content/tables";
    for (const fs::path& file : FilesBelow(folder, ".tsv")) {
        // Takes the first part of the path below the folder, so "Cities.tsv" and
        // "Cities/north.tsv" both add to "Cities", each with its own header line.
        const std::string sheet = file.lexically_relative(folder).begin()->stem();
        AddRows(LinesOf(file, projectFolder), content.tables[sheet]);
    }
}

void LoadTexts(Content& content, const fs::path& projectFolder) {
    const auto sheet = content.bundles.at("gamedata")->Find<TextAsset>(MetaData::k_GameDataAssetName_Text);
    for (const std::string_view line : SplitWords(sheet->text, "\n")) {
        std::vector<std::string> cells = CellsOf(line);
        // Pads or cuts the row to the ID and one cell per language, so that the move below cannot
        // write past the array.
        cells.resize(1 + k_GameLanguageCount);
        std::ranges::move(std::span(cells).subspan(1), content.texts[cells[0]].translations.begin());
    }
    for (const fs::path& file : FilesBelow(projectFolder / "content/text", ".toml")) {
        for (const SourceLine& line : LinesOf(file, projectFolder)) {
            const auto words = SplitWords(line.text, "[]\"");
            if (line.text[0] != '[' || words.empty()) continue;
            const auto text = content.texts.find(words.front());
            // Only headings that match a built text are used; a text without one keeps an empty
            // location.
            if (text != content.texts.end()) text->second.location = line.location;
        }
    }
}
}  // namespace

std::string_view TableRow::operator[](std::string_view column) const {
    const auto found = cells.find(column);
    return found == cells.end() ? std::string_view() : found->second;
}

Content Content::Load(const fs::path& projectFolder) {
    Content content{.builtIn = ShippedContent::OpenBuiltIn(), .testOnly = ShippedContent::OpenTestContent()};
    const fs::path bundleFolder = ShippedContent::BundleFolder();
    for (const fs::path& file : fs::directory_iterator(bundleFolder)) {
        // The file named like the folder itself is not taken as a bundle.
        if (file.filename() != bundleFolder.filename()) content.bundles[file.filename()] = AssetPack::Open(file);
    }
    LoadTables(content, projectFolder);
    LoadTexts(content, projectFolder);
    return content;
}

const std::vector<TableRow>& Content::Rows(std::string_view sheet) const {
    // Static, so that the returned reference stays valid.
    static const std::vector<TableRow> none;
    const auto found = tables.find(sheet);
    return found == tables.end() ? none : found->second;
}

void Content::MountOnly(const std::vector<std::shared_ptr<AssetPack>>& packs) {
    Assets::UnmountAll();
    for (const auto& pack : packs) Assets::Mount(pack);
}

void Content::MountAll() const {
    MountOnly({builtIn, testOnly});
    // Bundles come last and are therefore searched before the two packs above.
    for (const auto& [name, bundle] : bundles) Assets::Mount(bundle);
}
