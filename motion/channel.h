#pragma once

#include <string>

// One animated float of a joint, with its value in every frame.
class Channel {
public:
    Channel(std::string name, float* target);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // Discards the values and makes room for n new ones, which are left uninitialised.
    void resize(int n);

    // Both throw std::out_of_range unless 0 <= i < size.
    float get(int i) const;
    void set(int i, float value) {
        if (i < 0 || i >= size)
            refuseSet(i);
        data[i] = value;
    }

    std::string name;
    float* target;  // Belongs to a joint.
    float* data = nullptr;
    int size = 0;
    Channel* next = nullptr;

private:
    // Kept apart so that set, which the reader calls for every value, is small enough to inline.
    [[noreturn]] void refuseSet(int i) const;
};
