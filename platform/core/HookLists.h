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
/// components were added to objects already in the tree; without one, a new or moved
/// subtree's components take their places in them, and the components of destroyed objects are
/// dropped.
class HookLists {
public:
    enum List { started, fixedStep, frame, listCount };

    /// The tree's order changed: the next snapshot walks the tree.
    void Invalidate() { stale_ = true; }
    /// `subtree` was just built; `attached` components were added while it was built. When
    /// they are all its own, those acting in hooks join the lists where the tree has them;
    /// else the lists are walked anew.
    void Built(const Object& subtree, std::size_t attached, const std::vector<std::unique_ptr<Object>>& roots);
    /// `subtree` moved to another place in the tree.
    void Moved(const Object& subtree, const std::vector<std::unique_ptr<Object>>& roots);
    /// Drops the components of objects being destroyed (before they are freed).
    void DropDestroying();
    /// The components of `list` that act now (created, enabled, active in the hierarchy, not
    /// being destroyed), in tree order. Valid until the next snapshot of the same list.
    const std::vector<Component*>& Snapshot(List list, const std::vector<std::unique_ptr<Object>>& roots);

private:
    using Lists = std::array<std::vector<Component*>, listCount>;
    void Rebuild(const std::vector<std::unique_ptr<Object>>& roots);
    static void Add(const Object& subtree, Lists& into);
    std::size_t CountComponents(const Object& subtree) const;
    void Insert(const Object& subtree, const std::vector<std::unique_ptr<Object>>& roots);
    static bool EndsTree(const Object& o, const std::vector<std::unique_ptr<Object>>& roots);
    static bool Follows(const Object& o, const Object& subtree, const std::vector<std::unique_ptr<Object>>& roots);

    Lists lists_;
    Lists snapshots_;
    Lists added_;  ///< scratch: a new subtree's components
    bool stale_ = true;
};

}  // namespace platform
