#pragma once

// How the bout ended for one fighter.
enum class BoutOutcome { WON, LOST, DRAW };

// Both lives gone is a draw; otherwise the fighter whose life is left won.
inline BoutOutcome boutOutcome(int ownLife, int otherLife)
{
    if (ownLife <= 0 && otherLife <= 0) return BoutOutcome::DRAW;
    return ownLife > 0 ? BoutOutcome::WON : BoutOutcome::LOST;
}
