/*
 * Drives the life of game objects: opens and closes screens, wakes, starts, updates and ends
 * components, and runs the frame around them. Lifecycle changes arrive from objects through the
 * plumbing methods at the end, which call Awake and OnEnable at once and queue Start in
 * `pendingStarts` for RunStarts. Destruction goes the other way: the callbacks run straight away,
 * but the memory moves to a graveyard and is freed by FreeGraveyard, so pointers held during a
 * frame do not dangle. While `inFrame` is set, LoadScreen queues its request instead of replacing
 * the scenes under running code.
 */
#include "engine/scene/world.h"

#include "engine/base/log.h"
#include "engine/scene/clone_map.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// Head of a stack of worlds linked through `previous`: the constructor pushes itself here and the
// destructor puts the one before back.
World* World::current = nullptr;

namespace {

// Runs one lifecycle call; a failing behaviour is logged and the frame goes on.
template <class Call>
void Guarded(const Component& component, const char* what, Call&& call) {
    // Catches what derives from std::exception; anything else thrown by a callback passes through
    // to the caller.
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{} of a component on \"{}\" failed: {}", what, component.GetGameObject().Name(),
                   error.what());
    }
}

// Visits a parent before its children. An inactive object cuts off its whole subtree. The walk
// iterates the live child lists, so a visitor must not add or remove objects; RunUpdates collects
// first for that reason.
template <class Visit>
void ForEachActive(const GameObject& object, Visit& visit) {
    if (!object.ActiveInHierarchy()) return;
    visit(object);
    for (const auto& child : object.Children()) ForEachActive(*child, visit);
}

// Takes handles to the objects as they stand now, so a caller can run callbacks that add, move or
// destroy objects and then test each handle for null, which iterators into the owning vector would
// not survive.
std::vector<ObjectRef<GameObject>> Handles(const std::vector<std::unique_ptr<GameObject>>& objects) {
    std::vector<ObjectRef<GameObject>> handles;
    handles.reserve(objects.size());
    for (const auto& object : objects) handles.emplace_back(object.get());
    return handles;
}

// The walk itself has no early exit: after a hit `found` turns the remaining visits under that
// root into no-ops, and the search stops before the next root. Scenes are searched in the order
// they were opened.
const GameObject* FirstActive(const std::vector<std::unique_ptr<Scene>>& scenes,
                              const std::function<bool(const GameObject&)>& match) {
    const GameObject* found = nullptr;
    auto visit = [&](const GameObject& object) {
        if (!found && match(object)) found = &object;
    };
    for (const auto& scene : scenes)
        for (const auto& root : scene->Roots()) {
            ForEachActive(*root, visit);
            if (found) return found;
        }
    return nullptr;
}
} // namespace

// The parameter hides the member of the same name and is already moved from when the first reading
// is taken, hence `this->clock`. Members initialise in declaration order, so `clock` must stay
// declared before `lastClockReading`, and `time` before `routines`.
World::World(std::unique_ptr<IClock> clock)
    : previous(current), clock(std::move(clock)), lastClockReading(this->clock->MonotonicSeconds()),
      routines(time) {
    current = this;
}

// Screens close before `current` changes, so an OnDestroy that asks for the current world still
// finds one.
World::~World() {
    CloseAllScreens();
    if (current == this) current = previous;
}

// With `inFrame` raised, a LoadScreen made by an OnDestroy is only queued, and the queue is then
// dropped; otherwise it would open a new screen in the middle of the teardown. The old value comes
// back at the end, so a call from inside a frame leaves that frame's state as it was.
void World::CloseAllScreens() {
    const bool wasInFrame = inFrame;
    inFrame = true;
    while (!scenes.empty()) CloseScene(*scenes.back());
    pendingLoads.clear();
    FreeGraveyard();
    inFrame = wasInFrame;
}

World& World::Current() {
    if (!current) throw std::logic_error("No world is running");
    return *current;
}

bool World::HasCurrent() {
    return current != nullptr;
}

// ---- frames

void World::RunFrame(double longestDelta) {
    inFrame = true;
    // The clock is read once, and the full reading is kept even when `longestDelta` limits what
    // the frame counts. Time above the limit is therefore dropped, not carried into the next
    // frame.
    const double now = clock->MonotonicSeconds();
    time.BeginFrame(now - lastClockReading, longestDelta);
    lastClockReading = now;

    // What was created or shown since the last frame starts before any input reaches it.
    RunStarts();
    RunHooks(FramePhase::Input);
    // Input hooks may have created or enabled components; these get their Start before this
    // frame's updates.
    RunStarts();
    RunUpdates();
    routines.Resume();
    tweens.Update();
    RunHooks(FramePhase::Tweens);
    FreeGraveyard();
    // A screen opened by a screen's own start-up is opened in the same frame, within reason.
    for (int round = 0; round < 8 && !pendingLoads.empty(); ++round) {
        // The list is moved out first, because opening a screen can call LoadScreen and append to
        // `pendingLoads`. Such requests form the next round; after eight rounds the rest wait for
        // a later frame.
        auto loads = std::move(pendingLoads);
        pendingLoads.clear();
        for (const auto& [name, mode] : loads) OpenScreen(name, mode);
        // A screen opened now is drawn at the end of this frame: its objects start first, so no frame ever
        // shows it unstarted.
        RunStarts();
    }
    // Lowered before the Render hooks, so a LoadScreen made by one of them opens its screen
    // immediately.
    inFrame = false;
    RunHooks(FramePhase::Render);
    input.EndFrame();
}

void World::Step(double seconds) {
    // Time can be pushed forward by hand only on a ManualClock; with another clock the call throws
    // before a frame runs.
    auto* manual = dynamic_cast<ManualClock*>(clock.get());
    if (!manual) throw std::logic_error("World::Step needs a ManualClock");
    manual->Advance(seconds);
    RunFrame();
}

void World::StepFrames(int frames, double secondsEach) {
    for (int frame = 0; frame < frames; ++frame) Step(secondsEach);
}

// Hooks of all phases share one list and run in the order they were added. Ids count up and are
// not reused, so an old id cannot remove a newer hook.
int World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks.push_back({nextHookId, phase, std::move(hook)});
    return nextHookId++;
}

double World::SecondsSinceLastFrame() const {
    return clock->MonotonicSeconds() - lastClockReading;
}

int World::AddDueSource(std::function<double()> secondsUntilDue) {
    dueSources.emplace_back(nextDueSourceId, std::move(secondsUntilDue));
    return nextDueSourceId++;
}

void World::RemoveDueSource(int id) {
    std::erase_if(dueSources, [id](const auto& source) { return source.first == id; });
}

// A live tween needs every frame, so it answers 0 at once. Otherwise the nearest time wins:
// routines due in 2.5 s and a source due in 0.8 s give 0.8, and an overdue source at -0.1 gives 0.
double World::SecondsUntilDue() const {
    if (tweens.Count() > 0) return 0;
    double soonest = routines.SecondsUntilDue();
    for (const auto& [id, secondsUntilDue] : dueSources) soonest = std::min(soonest, secondsUntilDue());
    return std::max(soonest, 0.0);
}

// Only empties the hook. Erasing it here would shift the list under RunHooks when a hook removes
// itself or another; RunHooks sweeps out the empty ones after its pass.
void World::RemoveFrameHook(int id) {
    for (auto& hook : hooks)
        if (hook.id == id) hook.call = nullptr;
}

void World::RunHooks(FramePhase phase) {
    // Goes by index and reads the size anew each time, since a hook may add hooks. One added for
    // the same phase already runs in this pass.
    for (size_t index = 0; index < hooks.size(); ++index)
        if (hooks[index].phase == phase && hooks[index].call) {
            // Runs a copy: the hook may remove itself, or add one and make the vector reallocate,
            // and either would destroy the function while it runs.
            auto call = hooks[index].call;
            call();
        }
    std::erase_if(hooks, [](const FrameHook& hook) { return !hook.call; });
}

// Repeats until the queue stays empty, so components created by a Start are started in the same
// call. A component that is inactive when its turn comes is dropped from the queue; Wake or
// ComponentEnabledChanged queues it again when it comes back.
void World::RunStarts() {
    while (!pendingStarts.empty()) {
        auto batch = std::move(pendingStarts);
        pendingStarts.clear();
        for (const auto& handle : batch) {
            Component* component = handle.Get();
            if (!component || component->started || !component->IsActiveAndEnabled()) continue;
            // Set before the call, so a Start that throws is not tried again, and a component
            // queued twice by being switched off and on is started once.
            component->started = true;
            Guarded(*component, "Start", [&] { component->Start(); });
        }
    }
}

void World::RunUpdates() {
    // A snapshot, so that objects created or destroyed by an Update do not disturb the walk.
    std::vector<Component*> snapshot;
    auto collect = [&](const GameObject& object) {
        for (const auto& component : object.Components())
            if (component->started && component->enabled) snapshot.push_back(component.get());
    };
    for (const auto& scene : scenes)
        for (const auto& root : scene->Roots()) ForEachActive(*root, collect);
    // Checked again because an earlier Update may have disabled this one. The raw pointers hold
    // because Destroy parks what it removes until FreeGraveyard, later in the frame.
    for (Component* component : snapshot)
        if (component->IsActiveAndEnabled()) Guarded(*component, "Update", [&] { component->Update(); });
}

// ---- screens

void World::RegisterScreen(std::string name, ScreenBuilder builder) {
    screens[std::move(name)] = std::move(builder);
}

bool World::HasScreen(std::string_view name) const {
    return screens.contains(std::string(name));
}

// Between frames this opens the screen before returning, with Awake and OnEnable done; Start waits
// for the next RunFrame, which also frees the objects of the screens it closed. The flag is raised
// meanwhile so that requests made by the new screen are queued and handled in the rounds below.
void World::LoadScreen(std::string_view name, LoadSceneMode mode) {
    if (inFrame) {
        pendingLoads.emplace_back(std::string(name), mode);
        return;
    }
    inFrame = true;
    OpenScreen(std::string(name), mode);
    for (int round = 0; round < 8 && !pendingLoads.empty(); ++round) {
        auto loads = std::move(pendingLoads);
        pendingLoads.clear();
        for (const auto& [pendingName, pendingMode] : loads) OpenScreen(pendingName, pendingMode);
    }
    inFrame = false;
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

// Made on first use and kept in `scenes` like the others, so updates and lookups reach it too.
// After CloseScene has closed it, the next call makes a new one.
Scene& World::PersistentScene() {
    if (!persistentScene) {
        scenes.push_back(std::make_unique<Scene>(*this, "DontDestroyOnLoad"));
        persistentScene = scenes.back().get();
    }
    return *persistentScene;
}

// Works on whole trees: for a child, the entire tree up to its root moves, siblings included. A
// root that belongs to no scene, or is already persistent, stays where it is.
void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    if (root != &object)
        Log::Warning("DontDestroyOnLoad of \"{}\" keeps its root \"{}\"", object.Name(), root->Name());
    Scene* home = root->GetScene();
    Scene& persistent = PersistentScene();
    if (!home || home == &persistent) return;
    auto detached = home->DetachRoot(*root);
    detached->scene = &persistent;
    persistent.roots.push_back(std::move(detached));
}

// An unknown name returns before anything closes, so the screens that are open stay. Single closes
// all but the persistent scene, newest first; Additive takes over as the active scene only when
// there is none.
void World::OpenScreen(const std::string& name, LoadSceneMode mode) {
    const auto builder = screens.find(name);
    if (builder == screens.end()) {
        Log::Error("Screen \"{}\" is not registered", name);
        return;
    }
    if (mode == LoadSceneMode::Single) {
        for (size_t index = scenes.size(); index-- > 0;)
            if (scenes[index].get() != persistentScene) CloseScene(*scenes[index]);
    }
    scenes.push_back(std::make_unique<Scene>(*this, name));
    Scene& scene = *scenes.back();
    if (mode == LoadSceneMode::Single || !activeScene) activeScene = &scene;
    // The flag is up just while the builder runs, and the roots are woken afterwards. A builder
    // that throws halfway leaves its partial screen open, and what it did build is still woken.
    scene.building = true;
    try {
        builder->second(scene);
    } catch (const std::exception& error) {
        Log::Error("Building screen \"{}\" failed: {}", name, error.what());
    }
    scene.building = false;
    ++screenLoads;
    // A snapshot: an Awake may move its root to the persistent screen or add new roots.
    for (const auto& root : Handles(scene.roots))
        if (root && root->ActiveInHierarchy()) WakeTree(*root);
}

// Every tree ends before any root leaves the list, so an OnDestroy can still follow a pointer to a
// neighbouring root. The roots then go to the graveyard, which keeps their memory until
// FreeGraveyard.
void World::CloseScene(Scene& scene) {
    for (const auto& root : scene.roots) DestroyTree(*root);
    for (auto& root : scene.roots) {
        root->scene = nullptr;
        graveyard.push_back(std::move(root));
    }
    scene.roots.clear();
    if (activeScene == &scene) activeScene = nullptr;
    if (persistentScene == &scene) persistentScene = nullptr;
    // Destroys the Scene itself, so nothing after this may read `scene`.
    std::erase_if(scenes, [&](const auto& item) { return item.get() == &scene; });
    // No break: the last match wins, so the most recently opened ordinary screen becomes active.
    // With A, B and the persistent scene left, that is B.
    if (!activeScene)
        for (const auto& remaining : scenes)
            if (remaining.get() != persistentScene) activeScene = remaining.get();
}

// ---- lookups

GameObject* World::FindWithTag(std::string_view tag) const {
    return const_cast<GameObject*>(
        FirstActive(scenes, [&](const GameObject& object) { return object.Tag() == tag; }));
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    auto visit = [&](const GameObject& object) {
        if (object.Tag() == tag) found.push_back(const_cast<GameObject*>(&object));
    };
    for (const auto& scene : scenes)
        for (const auto& root : scene->Roots()) ForEachActive(*root, visit);
    return found;
}

// A slash makes the text a path, so an object whose own name contains one is not found by that
// name.
GameObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        for (const auto& scene : scenes)
            if (GameObject* found = scene->FindPath(nameOrPath); found && found->ActiveInHierarchy())
                return found;
        return nullptr;
    }
    return const_cast<GameObject*>(
        FirstActive(scenes, [&](const GameObject& object) { return object.Name() == nameOrPath; }));
}

// ---- creation and destruction

std::unique_ptr<GameObject> World::CopyTree(const GameObject& original, CloneMap& map,
                                            std::vector<Component*>& clonedComponents) {
    auto copy = std::make_unique<GameObject>(original.Name());
    copy->SetTag(original.Tag());
    copy->SetActive(original.ActiveSelf());
    map.Add(&original, copy.get());
    for (const auto& component : original.Components()) {
        if (component->IsDestroyed()) continue;
        std::unique_ptr<Component> cloned = component->Clone();
        map.Add(component.get(), cloned.get());
        clonedComponents.push_back(cloned.get());
        cloned->owner = copy.get();
        copy->components.push_back(std::move(cloned));
    }
    for (const auto& child : original.Children()) copy->AddChild(CopyTree(*child, map, clonedComponents));
    return copy;
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    CloneMap map;
    std::vector<Component*> clonedComponents;
    std::unique_ptr<GameObject> copy = CopyTree(original, map, clonedComponents);
    copy->SetName(original.Name() + "(Clone)");
    // Runs once the whole tree is in the map, so a component can redirect a reference to any
    // object in the tree, even one copied after it. It also comes before the copy is attached.
    for (Component* component : clonedComponents) component->OnCloned(map);
    if (parent) return parent->AddChild(std::move(copy));
    Scene* home = activeScene ? activeScene : &PersistentScene();
    return home->AddRoot(std::move(copy));
}

// The destroyed flag makes a second call harmless, for instance from an OnDestroy of the same
// object.
void World::Destroy(GameObject& object) {
    if (object.destroyed) return;
    DestroyTree(object);
    if (auto detached = object.Detach()) graveyard.push_back(std::move(detached));
}

void World::Destroy(Component& component) {
    if (component.destroyed) return;
    GameObject& owner = *component.owner;
    // OnDisable answers an earlier OnEnable, so it is skipped for a component that never woke, is
    // disabled, or sits on an inactive object.
    if (component.awoken && component.enabled && owner.ActiveInHierarchy())
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    routines.StopAll(component);
    if (component.awoken) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    component.Kill();
    auto& list = owner.components;
    // Looked up only now, by address, because the callbacks above may have changed the list.
    for (auto here = list.begin(); here != list.end(); ++here)
        if (here->get() == &component) {
            componentGraveyard.push_back(std::move(*here));
            list.erase(here);
            break;
        }
}

// Two passes: the whole tree gets OnDisable before any part of it gets OnDestroy.
void World::DestroyTree(GameObject& object) {
    if (object.destroyed) return;
    if (object.ActiveInHierarchy()) DisableTree(object);
    EndTree(object);
}

void World::EndTree(GameObject& object) {
    if (object.destroyed) return;
    // Marked first, so a Destroy of this object from one of its own OnDestroy calls returns at
    // once.
    object.destroyed = true;
    for (size_t index = 0; index < object.components.size(); ++index) {
        Component& component = *object.components[index];
        if (component.destroyed) continue;
        routines.StopAll(component);
        if (component.awoken) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
        component.Kill();
    }
    for (size_t index = 0; index < object.children.size(); ++index) EndTree(*object.children[index]);
    object.Kill();
}

void World::FreeGraveyard() {
    // Freeing may run destructors that destroy more; keep going until nothing is left.
    while (!graveyard.empty() || !componentGraveyard.empty()) {
        // The dead move into locals that are freed at the end of each round, so a destructor that
        // destroys more appends to the emptied members and not to a vector being torn down.
        auto objects = std::move(graveyard);
        auto components = std::move(componentGraveyard);
        graveyard.clear();
        componentGraveyard.clear();
    }
}

RoutineHandle World::StartRoutine(Component& owner, FrameRoutine routine) {
    if (owner.destroyed || !owner.owner || !owner.owner->ActiveInHierarchy()) {
        Log::Warning("A routine cannot start on \"{}\": the object is inactive or gone",
                     owner.owner ? owner.owner->Name() : std::string("?"));
        return {};
    }
    return routines.Start(owner, std::move(routine));
}

RoutineHandle World::InvokeRepeating(Component& owner, std::function<void()> call, double delay,
                                     double interval, std::function<bool()> restsWhile) {
    return routines.StartRepeating(owner, std::move(call), delay, interval, std::move(restsWhile));
}

// ---- lifecycle plumbing

void World::ComponentAdded(Component& component) {
    if (component.owner->ActiveInHierarchy()) Wake(component);
}

void World::ObjectAttached(GameObject& object) {
    if (object.ActiveInHierarchy()) WakeTree(object);
}

void World::ObjectActivated(GameObject& object) {
    WakeTree(object);
}

void World::ObjectDeactivated(GameObject& object) {
    DisableTree(object);
}

// On an inactive object nothing happens yet: Wake reads the enabled flag when the object becomes
// active. A component that has not had its Awake goes through Wake, which covers OnEnable and the
// Start queue as well.
void World::ComponentEnabledChanged(Component& component, bool enabled) {
    if (!component.owner->ActiveInHierarchy()) return;
    if (!component.awoken) {
        Wake(component);
        return;
    }
    if (enabled) {
        Guarded(component, "OnEnable", [&] { component.OnEnable(); });
        if (!component.started) pendingStarts.emplace_back(component);
    } else {
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

// Awake runs once, even for a disabled component; OnEnable and the queued Start follow only if it
// is enabled. The flag is set before the call so that an Awake which throws or re-enters is not
// repeated.
void World::Wake(Component& component) {
    if (component.destroyed) return;
    if (!component.awoken) {
        component.awoken = true;
        Guarded(component, "Awake", [&] { component.Awake(); });
    }
    // Tested after Awake, which may have destroyed or disabled the component or switched its
    // object off.
    if (component.destroyed || !component.enabled || !component.owner->ActiveInHierarchy()) return;
    Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    if (!component.started) pendingStarts.emplace_back(component);
}

void World::WakeTree(GameObject& object) {
    // Indexes and handles, not iterators: an Awake may add components, or add and move children.
    for (size_t index = 0; index < object.components.size() && object.ActiveInHierarchy(); ++index)
        Wake(*object.components[index]);
    for (const auto& child : Handles(object.children))
        if (child && child->ActiveInHierarchy()) WakeTree(*child);
}

// Inactive children are skipped, as they had their OnDisable when they were switched off. The test
// is ActiveSelf because the top object may already be inactive, which would make ActiveInHierarchy
// false for all below it.
void World::DisableTree(GameObject& object) {
    for (size_t index = 0; index < object.components.size(); ++index) {
        Component& component = *object.components[index];
        routines.StopAll(component);
        if (component.awoken && component.enabled && !component.destroyed)
            Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
    for (size_t index = 0; index < object.children.size(); ++index)
        if (object.children[index]->ActiveSelf()) DisableTree(*object.children[index]);
}

} // namespace engine
