#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace testing_support {

/// A headless engine for tests: build a scene, run exact numbers of fixed steps or frames,
/// touch the screen, inspect objects.
class EngineFixture : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the engine: destroyed hooks may still write
    platform::Engine engine;

    void Load(const std::function<void(platform::Engine&)>& assembly) { engine.LoadSceneNow(assembly); }
    void Steps(int n) { engine.RunFixedSteps(n); }
    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine.RunFrame(seconds);
    }
    void TouchAt(platform::Vec2 pixels) { engine.input().Touch(pixels); }
    void Lift() { engine.input().Release(); }
    platform::Object& Create(std::string name, platform::Object* parent = nullptr) {
        return engine.CreateObject(std::move(name), parent);
    }
};

/// A component that writes each hook it receives into a shared journal.
struct Recorder : platform::Component {
    std::vector<std::string>* journal = nullptr;
    std::string label;
    Recorder() = default;
    Recorder(std::vector<std::string>& j, std::string l) : journal(&j), label(std::move(l)) {}
    void Note(const std::string& what) {
        if (journal) journal->push_back(label + ":" + what);
    }
    void Created() override { Note("created"); }
    void Started() override { Note("started"); }
    void FixedStep() override { Note("fixed"); }
    void Frame() override { Note("frame"); }
    void Destroyed() override { Note("destroyed"); }
    void ContactBegin(const platform::Collision& c) override { Note("contactBegin:" + c.otherTag); }
    void ContactEnd(const platform::Collision& c) override { Note("contactEnd:" + c.otherTag); }
    void TriggerEntered(const platform::Collision& c) override { Note("enter:" + c.otherTag); }
    void TriggerOccupied(const platform::Collision& c) override { Note("stay:" + c.otherTag); }
    void TriggerLeft(const platform::Collision& c) override { Note("leave:" + c.otherTag); }
};

}  // namespace testing_support
