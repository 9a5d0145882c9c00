#pragma once
// Wires the contexts into the engine's scene loads.
namespace hw {

class Engine;
class ProjectContext;

namespace di {

// Registers "SceneContext" and "SceneBinding" as scene component types.
void RegisterComponents();

// Builds the project context (if it is not built yet), then gives every scene constructed
// from now on its context: the scene's SceneContext builds one (see SceneContext.h), a scene
// without one injects from the project context. The hooks live as long as `project`.
void AttachToEngine(Engine& engine, ProjectContext& project);

}  // namespace di
}  // namespace hw
