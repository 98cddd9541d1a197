#pragma once

#include "engine/input/input.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/system_registry.h"
#include "engine/time/clock.h"
#include "engine/time/game_time.h"
#include "engine/tween/tween_manager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Points in the frame where systems outside the scene tree (input, tweens, drawing) do their work.
enum class FramePhase { Input, Tweens, Render };

using ScreenBuilder = std::function<void(Scene&)>;

// Everything that lives: the open screens, time, routines, and the frame that drives them.
//
// One frame, in this order:
//   1. time moves on (scaled and real);
//   2. Input hooks: the backend's events reach the UI (presses, clicks, keys);
//   3. Start of every component that has not started yet and is active and enabled;
//   4. Update of every active, enabled, started component, in tree order;
//   5. routines whose wait is over, and repeating calls that are due;
//   6. tweens move on, then Tweens hooks;
//   7. objects destroyed during the frame are freed;
//   8. a screen asked for during the frame is opened, and its objects run Start;
//   9. Render hooks;
//  10. the one-frame input events are cleared.
class World {
  public:
    explicit World(std::unique_ptr<IClock> clock = std::make_unique<SystemClock>());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the program runs; the newest one alive, so each test's own world is current.
    static World& Current();
    static bool HasCurrent();

    GameTime& Time() { return time; }
    const GameTime& Time() const { return time; }
    const IClock& Clock() const { return *clock; }
    RoutineScheduler& Routines() { return routines; }
    Input& GetInput() { return input; }
    TweenManager& Tweens() { return tweens; }

    // Systems that live beside the tree (the UI, the audio, the screen), one in force per kind, found by
    // kind. The world does not own them; the handle Register returns keeps one registered while it lives.
    template <class T>
    SystemRegistration Register(T& system) {
        return systems.Register<T>(system);
    }
    template <class T>
    T* GetSystem() const {
        return systems.Get<T>();
    }

    // -- frames
    // One frame; `longestDelta` is the most of the time since the last one it counts (see GameTime).
    void RunFrame(double longestDelta = GameTime::MaximumDeltaTime);
    // Moves a manual clock on by `seconds` and runs one frame (tests and headless sessions).
    void Step(double seconds);
    void StepFrames(int frames, double secondsEach);
    // Returns an id for RemoveFrameHook; a system that goes before the world removes its hooks.
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);
    // Real seconds since the last frame read the clock.
    double SecondsSinceLastFrame() const;

    // -- sleeping
    // Something outside the routines that comes due by itself (news on its way, a post in flight) tells
    // in how many real seconds it wants a frame; infinity when it wants none. Returns an id for
    // RemoveDueSource; whatever adds one removes it before it goes.
    int AddDueSource(std::function<double()> secondsUntilDue);
    void RemoveDueSource(int id);
    // Real seconds until a frame has work that no event brings: a routine, a repeating call, a tween or a
    // due source; infinity when nothing is due.
    double SecondsUntilDue() const;

    // -- screens
    void RegisterScreen(std::string name, ScreenBuilder builder);
    bool HasScreen(std::string_view name) const;
    // Opens the screen now when called between frames, or at the end of the current frame.
    void LoadScreen(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes; }
    Scene* ActiveScene() const { return activeScene; }
    Scene* FindScene(std::string_view name) const;
    Scene& PersistentScene();
    // Lets the object's root survive every screen change.
    void DontDestroyOnLoad(GameObject& object);
    long ScreenLoads() const { return screenLoads; }
    // Destroys every open screen, the persistent one too, and frees it all; the world itself stays.
    // Whoever owns services the screens use calls it before those services go.
    void CloseAllScreens();

    // -- lookups over active objects of every open screen
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // An active object by name, or by a path from a root ("Canvas/Page_1").
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& scene : scenes)
            for (const auto& root : scene->Roots())
                if (auto* found = root->GetComponentInChildren<T>()) return found;
        return nullptr;
    }

    // -- creation and destruction
    // A deep copy of `original` under `parent` (or at the root of the active screen).
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    template <class T>
    T& Instantiate(const T& component, GameObject* parent = nullptr) {
        GameObject& copy = Instantiate(component.GetGameObject(), parent);
        return *copy.GetComponent<T>();
    }
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // -- routines on a component
    RoutineHandle StartRoutine(Component& owner, FrameRoutine routine);
    void StopRoutine(RoutineHandle handle) { routines.Stop(handle); }
    // While `restsWhile` holds the call does nothing a player would see, and the loop may sleep past it.
    RoutineHandle InvokeRepeating(Component& owner, std::function<void()> call, double delay, double interval,
                                  std::function<bool()> restsWhile = {});

  private:
    friend class GameObject;
    friend class Component;
    friend class Scene;

    // Lifecycle plumbing, called by objects as they change.
    void ComponentAdded(Component& component);
    void ObjectActivated(GameObject& object);
    void ObjectDeactivated(GameObject& object);
    void ComponentEnabledChanged(Component& component, bool enabled);
    void ObjectAttached(GameObject& object);

    static std::unique_ptr<GameObject> CopyTree(const GameObject& original, CloneMap& map,
                                                std::vector<Component*>& clonedComponents);
    void WakeTree(GameObject& object);
    void Wake(Component& component);
    void DisableTree(GameObject& object);
    void DestroyTree(GameObject& object);
    // OnDestroy and the end of life for a tree already disabled.
    void EndTree(GameObject& object);
    void Retire(std::unique_ptr<GameObject> object);
    void RunStarts();
    void RunUpdates();
    void RunHooks(FramePhase phase);
    void OpenScreen(const std::string& name, LoadSceneMode mode);
    void CloseScene(Scene& scene);
    void FreeGraveyard();

    static World* current;
    World* previous = nullptr;

    std::unique_ptr<IClock> clock;
    double lastClockReading = 0;
    GameTime time;
    RoutineScheduler routines;
    TweenManager tweens{time};
    Input input;
    struct FrameHook {
        int id;
        FramePhase phase;
        std::function<void()> call;
    };
    std::vector<FrameHook> hooks;
    int nextHookId = 1;
    std::vector<std::pair<int, std::function<double()>>> dueSources;
    int nextDueSourceId = 1;
    SystemRegistry systems;

    std::unordered_map<std::string, ScreenBuilder> screens;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* activeScene = nullptr;
    Scene* persistentScene = nullptr;
    std::vector<std::pair<std::string, LoadSceneMode>> pendingLoads;
    long screenLoads = 0;

    std::vector<ObjectRef<Component>> pendingStarts;
    std::vector<std::unique_ptr<GameObject>> graveyard;
    std::vector<std::unique_ptr<Component>> componentGraveyard;
    bool inFrame = false;
};

} // namespace engine
