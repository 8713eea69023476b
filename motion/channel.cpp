/*
 * Owns one raw array of values, which resize replaces and the destructor frees; get and set check
 * the index against its size.
 */
#include "motion/channel.h"

#include <utility>

#include "motion/error.h"

Channel::Channel(std::string name, float* target) : name(std::move(name)), target(target) {}

Channel::~Channel() {
    delete[] data;
}

void Channel::resize(int n) {
    // Cleared before allocating, so that a failing new leaves an empty channel and no dangling
    // pointer.
    delete[] std::exchange(data, nullptr);
    size = 0;
    if (n > 0) {
        data = new float[static_cast<std::size_t>(n)];
        size = n;
    }
}

void Channel::refuseSet(int i) const {
    throw std::out_of_range(
        composeError("setting ", i, ". item in channel ", name, " of size ", size));
}

float Channel::get(int i) const {
    if (i < 0 || i >= size)
        throw std::out_of_range(
            composeError("getting ", i, ". item from channel ", name, " of size ", size));
    return data[i];
}
