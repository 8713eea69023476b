#pragma once

#include <string>

#include "motion/channel.h"

// The animation of one file: its channels in file order, and the frame that the joints show.
class Motion {
public:
    Motion() = default;
    ~Motion();
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    void addChannel(std::string name, float* target);

    // Null after the last channel.
    Channel* firstChannel() { return cursor = head; }
    Channel* nextChannel() { return cursor = cursor ? cursor->next : nullptr; }

    int getCurrentFrame() const { return currentFrame; }

    // Poses the joints and shows the frame number. Does nothing in a motion without frames;
    // otherwise throws std::out_of_range unless 0 <= i < frameCount.
    void setFrame(int i);
    void rewind();

    // Past either end these wrap around while the host is cycling, else stay and stop playback.
    void nextFrame();
    void prevFrame();

    Channel* head = nullptr;
    Channel* tail = nullptr;
    Channel* cursor = nullptr;
    int currentFrame = -1;  // Counted from 0; -1 until a frame has been applied.
    int channelCount = 0;
    int frameCount = 0;
    float frameTime = 0;  // Seconds.
};

// The motion of the file opened last; null before the first.
extern Motion* g_motion;
