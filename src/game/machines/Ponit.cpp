/*
 * Registers one flag as a scene field and clears it on the first frame, whatever value it held
 * before.
 */
#include "game/machines/Ponit.h"

#include "platform/core/scene/FieldCodec.h"
#include "platform/core/engine/TypeRegistry.h"

namespace game {

void Ponit::describe(platform::TypeBuilder<Ponit>& type) { type.field("Assigned", &Ponit::Assigned); }

void Ponit::onFirstFrame() { Assigned = false; }

}  // namespace game
