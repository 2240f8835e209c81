#pragma once

namespace tt {

// Attack-decay-sustain-release amplitude shape, read as a function of time so notes can be
// rendered anywhere in a buffer. Attack rises linearly; decay and release fall exponentially
// and the release lands exactly on zero, so a note never ends on a step.
class Envelope {
public:
    Envelope(double attack, double decay, double sustain, double release);

    // Level at time t after note-on for a note held for gate seconds.
    float At(double t, double gate) const;
    // Time from note-on to silence.
    double Length(double gate) const { return gate + release_; }
    double Release() const { return release_; }

private:
    double HeldLevel(double t) const;

    double attack_;
    double decay_;
    double sustain_;
    double release_;
};

}  // namespace tt
