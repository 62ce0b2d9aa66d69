// The game screen's eleven media outputs and their fixed roles.
#pragma once

namespace bb::media {

inline constexpr int kCrowdLoopA = 0;        // the crowd background, two outputs taking turns
inline constexpr int kCrowdLoopB = 1;
inline constexpr int kSpareCrowd = 2;        // stopped with them, paused while the visitors bat
inline constexpr int kCrowdReaction = 3;     // cheers and fireworks; rally and organ sounds
inline constexpr int kReplayAction = 4;      // the video replay's game action
inline constexpr int kReplayUmpire = 5;      // the video replay's umpire
inline constexpr int kCrowdReaction2 = 6;    // cheers and fireworks; the replay's crowd
inline constexpr int kLongSound = 7;         // anthem, groan, applause, boo, long cheer, stretch song
inline constexpr int kGameAction = 8;        // bat, glove, wall; stadium vendors
inline constexpr int kUmpire = 9;            // the umpire's calls
inline constexpr int kPlateMusic = 10;       // walk-up music and the road boo

// The longest a sound routine waits for an output to open its file.
inline constexpr int kOpenWaitMs = 250;

}  // namespace bb::media
