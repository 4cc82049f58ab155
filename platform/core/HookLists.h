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

    /// Lists for the tree whose top objects are `roots`.
    explicit HookLists(const std::vector<std::unique_ptr<Object>>& roots) : roots_(roots) {}

    /// A component acting in hooks joined an object in the tree: the next snapshot walks it.
    void Invalidate() { stale_ = true; }
    /// `subtree` was just built; `attached` components were added while it was built. When
    /// they are all its own, those acting in hooks join the lists where the tree has them;
    /// else the lists are walked anew.
    void Built(const Object& subtree, std::size_t attached);
    /// `subtree` moved to another place in the tree.
    void Moved(const Object& subtree);
    /// Drops the components of objects being destroyed (before they are freed).
    void DropDestroying();
    /// The components of `list` that act now (created, enabled, active in the hierarchy, not
    /// being destroyed), in tree order. Valid until the next snapshot of the same list.
    const std::vector<Component*>& Snapshot(List list);

private:
    using Lists = std::array<std::vector<Component*>, listCount>;
    void Rebuild();
    static void Add(const Object& subtree, Lists& into);
    std::size_t CountComponents(const Object& subtree) const;
    /// Puts the subtree's listed components into `added_`.
    void Gather(const Object& subtree);
    void Insert(const Object& subtree);
    bool EndsTree(const Object& o) const;
    bool Follows(const Object& o, const Object& subtree) const;

    const std::vector<std::unique_ptr<Object>>& roots_;
    Lists lists_;
    Lists snapshots_;
    Lists added_;  ///< scratch: a new subtree's components
    bool stale_ = true;
};

}  // namespace platform
