/*
 * Exposes one flag to scene data, then sets it false on the first frame whatever was loaded.
 */
#include "game/machines/Ponit.h"

#include "platform/scene/FieldCodec.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void Ponit::describe(platform::TypeBuilder<Ponit>& type) { type.field("Assigned", &Ponit::Assigned); }

void Ponit::onFirstFrame() { Assigned = false; }

}  // namespace game
