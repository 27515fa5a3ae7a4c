/*
 * Holds one static table of clear counts for the run and answers count and rate lookups from it.
 * The start routine asks the remote address first and turns to the local file only if that left no
 * table. Both paths end in Take, which replaces the table, sets the loaded flag and updates the
 * maximum that rates divide by. A table from the remote is also saved, so the local file holds
 * FileIO's JSON and not the fetched text.
 */
#include "game/app/ClearUserCountCache.h"

#include "game/core/StringUtils.h"
#include "services/Services.h"
#include "services/http/HttpClient.h"

DEFINE_COMPONENT(ClearUserCountCache)

namespace {
constexpr int k_LinesPerFrame = 12;

// A line holds city, stage and count: "rome,3,120" stores 120 under stage 3 of "rome". A repeated
// city and stage overwrites the earlier count.
bool AddLine(CityStageCounts& counts, std::string_view line) {
    const auto fields = Split(line, ',');
    if (fields.size() != 3) return false;
    try {
        counts[std::string(fields[0])][Parse<int>(fields[1])] = Parse<int>(fields[2]);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}
}  // namespace

void ClearUserCountCache::OnStarted() {
    if (!s_IsLoaded) StartRoutine(LoadCoro());
}

Routine ClearUserCountCache::LoadCoro() {
    co_await TryLoadRemoteCoro();
    if (!s_IsLoaded) TryLoadLocal();
}

Routine ClearUserCountCache::TryLoadRemoteCoro() {
    const std::string baseUri = Services::Instance().settings.content.clearCountsUrl;
    if (baseUri.empty()) co_return;
    // Shared with the receiver, so an answer that comes after this routine has gone still has a
    // place to land.
    const auto response = std::make_shared<std::optional<HttpResponse>>();
    Services::Instance().http->Send({.url = baseUri + "/" + filename, .timeout = std::chrono::seconds(timeout)},
                                    [response](HttpResponse answer) { *response = std::move(answer); });
    co_await Until([&] { return response->has_value(); });
    if ((*response)->isOk()) co_await Parse(std::move((*response)->body));
}

Routine ClearUserCountCache::Parse(std::string text) {
    CityStageCounts counts;
    int linesRead = 0;
    for (const std::string_view line : Split(Trimmed(text), '\n')) {
        // One bad line drops the whole table before Take, so LoadCoro goes on to the local file.
        if (!AddLine(counts, line)) co_return;
        if (++linesRead % k_LinesPerFrame == 0) co_await NextFrame();
    }
    Take(std::move(counts));
    FileIO::Save(cityStageCount, filename);
}

void ClearUserCountCache::TryLoadLocal() const {
    if (auto counts = FileIO::Load<CityStageCounts>(filename)) Take(std::move(*counts));
}

void ClearUserCountCache::Take(CityStageCounts counts) {
    cityStageCount = std::move(counts);
    s_IsLoaded = true;
    UpdateMax();
}

void ClearUserCountCache::UpdateMax() {
    for (const auto& [cityId, stages] : cityStageCount) {
        for (const auto& [stage, count] : stages) m_Max = std::max(m_Max, count);
    }
}

void ClearUserCountCache::Forget() {
    cityStageCount.clear();
    s_IsLoaded = false;
    // UpdateMax only ever raises the maximum, so it has to go back to 0 here.
    m_Max = 0;
}

bool ClearUserCountCache::TryGetCount(std::string_view cityId, int stage, int& count) {
    const auto city = cityStageCount.find(cityId);
    count = city != cityStageCount.end() && city->second.contains(stage) ? city->second.at(stage) : 0;
    return s_IsLoaded;
}

bool ClearUserCountCache::TryGetRate(std::string_view cityId, int stage, float& rate) const {
    rate = m_Min;
    int count = 0;
    if (!TryGetCount(cityId, stage, count) || m_Max == 0) return false;
    // With the default adjustment and a maximum of 600, a count of 300 gives 1.2 * 300 / 600 =
    // 0.6. Counts from 500 up reach the limit of 1, and a count of 0 gives 0.0001.
    rate = std::clamp(rateAdjust * static_cast<float>(count) / static_cast<float>(m_Max), m_Min, 1.0f);
    return true;
}
