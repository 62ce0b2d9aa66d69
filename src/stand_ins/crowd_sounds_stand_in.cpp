// Stand-in until the sound area is built: no public-address page and no home-crowd
// reaction is played; stopping every sound clears each player's source.
#include "platform/media_services.h"

#include "platform/media_port.h"

namespace bb {

void AnnouncePublicAddressPage(Program&, MediaPort&) {}
void PlayCrowdAmbience(Program&, MediaPort&) {}
void StopAllSounds(Program&, MediaPort& media) {
  for (int player = 0; player < MediaPort::kPlayerCount; ++player) media.SetSource(player, "");
}

}  // namespace bb
