/*
 * Keeps the channels in a singly linked list and applies a frame by copying its numbers to the
 * target floats. Stepping and rewinding set currentFrame first and then go through setFrame, which
 * checks the range, copies the values and shows the frame number. addChannel creates the channels
 * and the destructor deletes them.
 */
#include "motion/motion.h"

#include <utility>

#include "motion/error.h"
#include "motion/host.h"

Motion* g_motion = nullptr;

Motion::~Motion() {
    while (head)
        delete std::exchange(head, head->next);
}

void Motion::addChannel(std::string name, float* target) {
    auto* channel = new Channel(std::move(name), target);
    (tail ? tail->next : head) = channel;
    tail = channel;
    ++channelCount;
}

void Motion::setFrame(int i) {
    if (frameCount <= 0)
        return;
    if (i < 0 || i >= frameCount)
        throw std::out_of_range(
            composeError("setting ", i, ". frame in motion with ", frameCount, "frames"));

    currentFrame = i;
    for (const Channel* channel = head; channel; channel = channel->next) {
        if (i < channel->size)  // A failed read can leave a channel short.
            *channel->target = channel->data[i];
    }
    host::showFrameStatus("Frame: " + std::to_string(i + 1) + " / " + std::to_string(frameCount));
}

void Motion::rewind() {
    currentFrame = 0;
    setFrame(0);
}

void Motion::nextFrame() {
    // Of 3 frames the last is 2: 2 + 1 < 3 fails, so it wraps to 0 or stays.
    if (currentFrame + 1 < frameCount)
        ++currentFrame;
    else if (host::isCycling())
        currentFrame = 0;
    else
        host::stopPlayback();
    setFrame(currentFrame);
}

void Motion::prevFrame() {
    if (currentFrame > 0)
        --currentFrame;
    else if (host::isCycling())
        currentFrame = frameCount - 1;
    else
        host::stopPlayback();
    setFrame(currentFrame);
}
