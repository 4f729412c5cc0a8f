#pragma once

#include "desktop/storage/FolderLock.h"
#include "desktop/storage/ProfileFile.h"

#include <chrono>
#include <functional>
#include <optional>

namespace desktop {

// A player's saved data, in a folder of its own:
//     profile.db              what was last saved
//     last-good.db            a copy, brought up to date when the game starts and ends (or at the first save that
//                             can, when another program held it then)
//     profile.db.damaged-N    a file that was found damaged, exactly as it was found
// A profile.db without a game in it counts as missing: the game goes on from the copy, if that holds one. Beside a
// whole save, a copy that cannot be read is set aside and made again, as a damaged one is; one that another program
// holds past the start's wait is left as it is.
// A folder that cannot be made or written to can still be played in; its saves fail until that changes.
// Nothing is ever written into a folder that another instance holds, or has saved a game in. A folder deleted while the
// game runs is made again, when no other instance has taken its place meanwhile.
class Profile {
public:
    // Throws when another instance has the folder, or, as an UnreadableSave, when saved data is there that may not be
    // read. What the player should hear of later is told to tellPlayer (or logged without one).
    explicit Profile(const std::string& folder, std::function<void(std::string)> tellPlayer = {});
    ~Profile();

    engine::PreferenceStorage& Preferences() { return preferences; }
    engine::PreferenceStorage& ServiceData() { return serviceData; }
    // What to tell the player about damage found on opening; empty when there was none.
    const std::string& RecoveryNotice() const { return recoveryNotice; }

private:
    class Section final : public engine::PreferenceStorage {
    public:
        Section(Profile& profile, std::string name) : profile(profile), name(std::move(name)) {}

        engine::PreferenceValues Load() const override;
        void Save(const engine::PreferenceValues& values) override;
        void SetEnding(bool isEnding) override { profile.SetEnding(isEnding); }
        engine::FailedSave Explain(const std::exception& error) const override;

    private:
        Profile& profile;
        std::string name;
    };

    // One of the two databases. Once it is known to be damaged, it is moved away before anything is written.
    struct File {
        // Nothing when it is missing or damaged. One that cannot be read throws, unless it is a spare: then it is
        // taken for damaged, and why is kept in fault, or for held when another program kept it past the wait.
        std::optional<ProfileContents> Read(bool isSpare = false);
        void Write(const ProfileContents& contents, std::chrono::milliseconds patience);
        void SetAside();

        std::string path;
        bool isDamaged = false;
        bool isHeld = false;
        std::string fault;
    };

    // The services keep only what goes with a game: a save without one holds nothing to go on from.
    static bool HoldsAGame(const ProfileContents& contents);

    void Load();
    void SetEnding(bool isEnding);
    // How long a write may wait for a file that another program holds.
    std::chrono::milliseconds Patience() const;
    void Save(ProfileContents changed);
    void Write(File& file, const ProfileContents& written);
    void HoldFolder();
    void ClaimFolderLate();
    void UpdateLastGoodCopy();

    static constexpr auto GAME_SECTION = "game";

    std::string folder;
    std::optional<FolderLock> lock;
    File current;
    File lastGood;
    ProfileContents contents;
    bool isCopyOutOfDate = false;
    bool isCopyOwed = false;   // held by another program at the start; each save tries to copy until one does
    bool isFolderLost = false; // deleted under the game, and not yet taken back
    // Set while the game ends: the end of the wait that all its writes share.
    std::optional<std::chrono::steady_clock::time_point> patientUntil;
    std::string recoveryNotice;
    std::function<void(std::string)> tellPlayer;
    Section preferences{*this, GAME_SECTION};
    Section serviceData{*this, "services"};
};

} // namespace desktop
