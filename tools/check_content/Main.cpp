// The compiler for data: loads every table, scene and template, and names the file and line of each fault.

#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/ShippedContent.h"
#include "engine/core/Log.h"
#include "game/tables/GameData.h"
#include "tools/check_content/Check.h"
#include "tools/check_content/MarkupWalk.h"

namespace {
// Reads from the mounted assets, so the packs must be mounted before the tables are parsed. A
// sheet that is not found is passed on as nullopt, not as empty text.
std::optional<std::string> ReadSheet(const std::string& name) {
    const auto sheet = Assets::Find<TextAsset>(name);
    return sheet ? std::optional(sheet->text) : std::nullopt;
}

Findings CheckEverything(const Content& content) {
    Findings findings;
    // The sink holds a reference to the local findings, which is why the former sink is put back
    // before this function returns. Messages below or beside the Error level are dropped.
    const Log::Sink formerSink = Log::SetSink([&findings](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) findings.AddLocated(message);
    });
    content.MountAll();
    // The tables come first because later checks read GameData. If parsing throws, that becomes a
    // finding and the other checks still run.
    findings.Attempt("content/tables", [] { GameData::Instance().ParseData(ReadSheet); });
    ContentCheck::RunAll("content", content, findings);
    // The walk replaces the set of mounted packs, so it runs after the content checks, some of
    // which list the mounted assets.
    WalkAllMarkup(content, findings);
    Assets::UnmountAll();
    Log::SetSink(formerSink);
    return findings;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App options("Checks what tools/build-content has built, and names the file and line of each fault.");
    CLI11_PARSE(options, argc, argv);
    try {
        const Findings findings = CheckEverything(Content::Load(ShippedContent::Folder().parent_path().parent_path()));
        for (const std::string& finding : findings.all()) std::cerr << finding << '\n';
        std::cout << "check-content: " << findings.all().size() << " fault(s)\n";
        // The exit code tells the outcomes apart: 0 for no findings, 1 for at least one, and 2
        // when an exception ended the check itself.
        return findings.all().empty() ? 0 : 1;
    } catch (const std::exception& fault) {
        std::cerr << "check-content: " << fault.what() << '\n';
        return 2;
    }
}
