/*
 * Provides a component that turns lifecycle calls into lines of text, so that tests can compare
 * whole sequences of hooks at once. The journal is shared by pointer between the test and its
 * recorders and stays readable after they are gone.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Writes "<label>.<Hook>" for every lifecycle call into a journal the test reads.
class Recorder : public Cloneable<Recorder> {
  public:
    Recorder(Journal journal, std::string label) : label(std::move(label)), journal(std::move(journal)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // The line is written first, so it is in the journal even when the callback throws, and it
        // comes before any lines the callback causes.
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::string label;
    // Optional; while it is empty, Update only records.
    std::function<void(Recorder&)> onUpdate;

  private:
    void Note(const char* hook) { journal->push_back(label + "." + hook); }
    Journal journal;
};

inline Journal NewJournal() {
    return std::make_shared<std::vector<std::string>>();
}

} // namespace engine::testing
