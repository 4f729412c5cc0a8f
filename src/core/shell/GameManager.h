#pragma once

#include "core/singletons/SingletonComponent.h"
#include "engine/time/DateTime.h"

// The shell: creates every other manager, starts the game in order, tells it when it is suspended, and owns the
// time scale.
class GameManager : public SingletonComponent<GameManager> {
public:
    static void Describe(engine::Fields<GameManager>& fields);

    // The steps of starting, in order. The last one waits for the end of the intro story.
    static inline engine::Event<> OnGameAwake;
    static inline engine::Event<> OnGamePreLoad;
    static inline engine::Event<> OnGamePostLoad;
    static inline engine::Event<> OnApplicationVersionChanged;
    static inline engine::Event<> OnLoadFinished;

    // Whether the game went into the background or came back, and the time since it last did either.
    static inline engine::Event<bool, engine::TimeSpan> OnGameSuspend;
    static inline engine::Event<bool> OnGameFocus;
    static inline engine::Event<bool> OnGamePause;
    // The preferences are saved after each of these two.
    static inline engine::Event<> OnGameMemoryWarning;
    static inline engine::Event<> OnGameUnload;

    // What sizes in the world are multiplied by: 1 on a retina screen, else 2.
    static float GameMultiplier();
    static float DefaultCameraZoom();

    // The game is paused while any sender holds it so.
    void PauseGame(bool isPaused, engine::Handle pauseSender);
    bool IsGamePaused() const { return isGamePaused; }

    // 0 while paused. A change made then takes effect when the game resumes.
    float TimeScale() const;
    void SetTimeScale(float scale);
    // At once. A ramp under way goes on from there, and ends there.
    void ChangeTimeScale(float targetTimeScale);
    // A ramp, whose duration is in scaled time.
    void ChangeTimeScale(float startValue, float finalValue, float duration, engine::Action<> finishCallback = {});

    // Local time; now, when the game has never been in the background.
    engine::DateTime LastBackgroundStateChangeTime() const;
    void SetLastBackgroundStateChangeTime(engine::DateTime time);
    // Raises OnGameSuspend: at once on entering the background, at the end of the frame on leaving it.
    void CheckSuspendEvent(bool isEnteredBackground);

    // Calls back at the end of this frame.
    static engine::Routine CallInNextFrame(engine::Action<> callback);

    void StartApplication();
    void CheckApplicationVersion();
    void MemoryWarningCallback();
    void ResetPrefs();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    int UpdateOrder() const override { return -200; }
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    using Templates = std::vector<engine::Ref<engine::SceneObject>>;

    struct TimeScaleRamp {
        float elapsed = 0;
        float duration = 0;
        float speed = 0;
        float finalTimeScale = 1;
        engine::Action<> finishCallback;
    };

    void CreateManagers(const Templates& templates);
    void StartFirstLevel();
    void FinishLoading();

    void ReadDebugKeys();
    void AdvanceRamp();
    void FinishRamp();

    void NxPrivacyManager_OnPersonalDataDeletingDetect();
    void CustomGUI_OnDebugGUI();

    Templates preLoadedManagerTemplates;    // created with the shell
    Templates postLoadedManagersTemplates;  // created once the player's consent is known
    std::vector<std::string> prefsForClear; // deleted when the version changes
    std::string resetPrefs = "ResetPrefs";

    std::vector<engine::Handle> pauseSenders;
    bool isGamePaused = false;
    float timeScaleBeforePause = 1;
    TimeScaleRamp ramp;
    bool isPrivacyCallbackReturned = false;
};
