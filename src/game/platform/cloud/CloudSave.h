#pragma once

#include "engine/scene/PrefabSingleton.h"
#include "game/core/DateTime.h"
#include "services/game_service/GameService.h"

struct GameInfoSave;

/// Copies the whole game to one saved game of the game service and brings it back, on this device or another.
/// It compares the two games and asks the player before it replaces either. It lives for the whole run.
class CloudSave : public PrefabSingleton<CloudSave> {
public:
    /// `FirstLoad` is a load that keeps quiet unless it has something to offer.
    enum class ActionType { Save, Load, FirstLoad };

    static constexpr const char* k_SavedGameName = "SavedGame";

    /// Switches for debugging: loads may follow each other after a second, and the cloud tip comes after five.
    bool isIgnoreLoadTime = false;
    bool isIgnoreCloudTooltipTime = false;

    /// Starts a save or a load. `failCallback` runs once if it ends without success.
    void OpenSavedGame(ActionType actionType, Callback failCallback = {});
    /// Writes the current state to the saved game that is open.
    void WriteSavedGame(bool showSuccessPopup, Callback successCallback);
    /// When the game that was last read was saved and how long it was played; "-" when there is none.
    std::string GetCloudDataTime() const;
    void FailCallback();

    /// The seconds that must pass between two loads.
    double loadInterval() const;

    COMPONENT(CloudSave, Component)

protected:
    void OnCreated() override { Object().KeepAcrossScenes(); }

private:
    void WithNetworkTime(Callback next);
    void OnOpened(const SavedGame& game, const std::string& error);
    void OnRead(const std::string& bytes, const std::string& error);
    void DecideSave();
    void DecideLoad();
    void OfferLoad(const GameInfoSave& stored);
    void ConfirmedLoad();
    void OnWritten(const std::string& error, bool showSuccessPopup, const Callback& successCallback);

    std::optional<GameInfoSave> ReadStoredInfo() const;
    /// The operation ends with this notice, or without a word in a first load.
    void Refuse(std::string_view titleID, const std::string& text);
    void FailWithNotice(std::string_view titleID, const std::string& text);
    void FailWithError(const std::string& error);
    void Ask(std::string_view titleID, std::string_view questionID, Callback onYes);

    SavedGame m_SavedGame;
    ActionType m_ActionType = ActionType::Save;
    std::string m_LoadedData;
    Callback m_FailCallback;
    DateTime m_NetworkTime;
};
