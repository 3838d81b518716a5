#pragma once

// The invitation of buddies to an empty seat, as the table screen reaches it through the
// navigator without knowing the panel that offers it.
class SeatInvitation
{
public:
    virtual ~SeatInvitation() = default;
    // Opens the invitation for the seat at `seatIndex`.
    virtual void OpenPanel(int seatIndex) = 0;
};
