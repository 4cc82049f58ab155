#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class Component;
class Object;

/// Per hook (before first step, fixed step, frame), the components whose type defines it, in
/// tree order: the order of a depth-first walk of the whole tree, components in the order they
/// were added. A step or frame touches only these. The lists are rebuilt by a walk only after
/// the order of their components changed; a new subtree at the very end of the tree is
/// appended, subtrees without such components come and move, and the components of destroyed
/// objects are dropped, without one.
class HookLists {
public:
    enum List { started, fixedStep, frame, listCount };

    /// The tree's order changed: the next snapshot walks the tree.
    void Invalidate() { stale_ = true; }
    /// `subtree` was just built; `attached` components were added while it was built. When
    /// they are all its own, those acting in hooks are appended if the subtree `endsTree`, and
    /// a subtree without any changes nothing; else the lists are walked anew.
    void Built(const Object& subtree, std::size_t attached, bool endsTree);
    /// Drops the components of objects being destroyed (before they are freed).
    void DropDestroying();
    /// The components of `list` that act now (created, enabled, active in the hierarchy, not
    /// being destroyed), in tree order. Valid until the next snapshot of the same list.
    const std::vector<Component*>& Snapshot(List list, const std::vector<std::unique_ptr<Object>>& roots);

private:
    void Rebuild(const std::vector<std::unique_ptr<Object>>& roots);
    void Add(const Object& subtree);
    std::size_t CountComponents(const Object& subtree) const;

    std::array<std::vector<Component*>, listCount> lists_;
    std::array<std::vector<Component*>, listCount> snapshots_;
    bool stale_ = true;
};

}  // namespace platform
