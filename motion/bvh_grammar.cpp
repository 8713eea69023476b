// The grammar that BvhReader follows, by recursive descent with one token of look-ahead.

#include <algorithm>
#include <memory>
#include <vector>

#include "motion/bvh_reader.h"
#include "motion/error.h"
#include "motion/motion.h"
#include "motion/number.h"
#include "motion/skeleton.h"

namespace {

// Bounds the recursion of the reader and of everything that walks the tree afterwards.
constexpr int deepestNesting = 1000;

struct ChannelKind {
    std::string_view name;
    bool isRotation;
    Axis axis;
};

constexpr ChannelKind channelKinds[] = {
    {"Xposition", false, Axis::x}, {"Yposition", false, Axis::y}, {"Zposition", false, Axis::z},
    {"Xrotation", true, Axis::x},  {"Yrotation", true, Axis::y},  {"Zrotation", true, Axis::z},
};

// The file holds its values frame by frame and the motion channel by channel. Regrouping a batch
// that fits the cache is much faster than touching every channel's array for every frame.
constexpr int batchValues = 8192;

void storeFrames(int firstFrame, std::span<const float> values) {
    Motion& motion = *g_motion;
    std::size_t column = 0;
    for (Channel* channel = motion.firstChannel(); channel; channel = motion.nextChannel()) {
        int frame = firstFrame;
        for (std::size_t i = column++; i < values.size(); i += motion.channelCount)
            channel->set(frame++, values[i]);
    }
}

}  // namespace

// file: [hierarchy] [motion]
void BvhReader::parseFile() {
    nextToken();
    if (isToken("HIERARCHY"))
        parseHierarchy();
    if (isToken("MOTION"))
        parseMotion();
    expect(endOfFile);
}

// hierarchy: "HIERARCHY" root*
void BvhReader::parseHierarchy() {
    expect("HIERARCHY");
    while (isToken("ROOT"))
        parseRoot();
}

void BvhReader::parseRoot() {
    parseBlock("ROOT", nullptr);
}

void BvhReader::parseJoint(Joint* parent) {
    parseBlock("JOINT", parent);
}

// root, joint: keyword name "{" body "}"
void BvhReader::parseBlock(std::string_view keyword, Joint* parent) {
    if (++depth > deepestNesting)
        throw parse_error(composeError("Joints nested deeper than ", deepestNesting, " levels"));
    expect(keyword);
    takeName(jointName);
    expect("{");
    parseJointBody(parent);
    expect("}");
    --depth;
}

// body: offset [channels] (joint | end site)+
void BvhReader::parseJointBody(Joint* parent) {
    parseOffset();
    Joint* const joint = addJoint(parent, 0);
    if (isToken("CHANNELS"))
        parseChannels(joint);

    while (isToken("JOINT") || isToken("End")) {
        if (isToken("JOINT"))
            parseJoint(joint);
        else
            parseEndSite(joint);
    }
    if (!joint->firstChild)
        throw parse_error(
            composeError("\"JOINT\" or \"End Site\" expected, but \"", token, "\" found instead"));
}

// end site: "End" "Site" "{" offset "}"
void BvhReader::parseEndSite(Joint* parent) {
    expect("End");
    expect("Site");
    expect("{");
    parseOffset();
    addJoint(parent, 1);
    expect("}");
}

// offset: "OFFSET" float float float
void BvhReader::parseOffset() {
    expect("OFFSET");
    readFloat(offset.x);
    readFloat(offset.y);
    readFloat(offset.z);
}

// channels: "CHANNELS" int name*
void BvhReader::parseChannels(Joint* joint) {
    expect("CHANNELS");
    int count = 0;
    readInt(count);

    auto& order = joint->rotationOrder;
    auto unnamedAxes = order.begin();
    int listed = 0;
    for (; listed < count; ++listed) {
        const auto* kind = std::ranges::find(channelKinds, token, &ChannelKind::name);
        if (kind == std::end(channelKinds))
            break;

        countNameCopy();
        Vector3& driven = *(kind->isRotation ? joint->getRotation() : joint->getOffset());
        g_motion->addChannel(joint->getName() + "." + token, &driven[kind->axis]);

        // An axis takes the next place in the order when it is named for the first time.
        const auto axis = std::find(unnamedAxes, order.end(), kind->axis);
        if (kind->isRotation && axis != order.end())
            std::rotate(unnamedAxes++, axis, axis + 1);
        nextToken();
    }
    if (listed != count)
        throw parse_error("Incorrect number of listed channels");
}

// motion: "MOTION" "Frames:" int "Frame" "Time:" float frames
void BvhReader::parseMotion() {
    expect("MOTION");
    expect("Frames:");
    // Checked before moving on, while `line` is still that of the count.
    if (int count = 0; toNumber(token, count) && count < 0)
        throw parse_error(composeError("Negative number of frames"));
    readInt(g_motion->frameCount);
    expect("Frame");
    expect("Time:");
    readFloat(g_motion->frameTime);
    parseFrames();
}

// frames: one float for each channel in each frame; line ends mean nothing
void BvhReader::parseFrames() {
    Motion& motion = *g_motion;
    if (motion.channelCount == 0)
        return;

    // Every value takes a byte at least, so a file that claims more frames than this will run
    // short before it needs room for them.
    const std::uintmax_t mostFrames = fileSize / motion.channelCount + 1;
    const auto room = static_cast<int>(std::min<std::uintmax_t>(motion.frameCount, mostFrames));
    for (Channel* channel = motion.firstChannel(); channel; channel = motion.nextChannel())
        channel->resize(room);

    const int batchFrames = std::max(1, batchValues / motion.channelCount);
    std::vector<float> batch;
    for (int first = 0; first < motion.frameCount;) {
        const int frames = std::min(batchFrames, motion.frameCount - first);
        batch.resize(frames * motion.channelCount);
        readFrames(first, batch);
        first += frames;
    }
}

// Fills `values` from the file and stores them, also those read before an error.
void BvhReader::readFrames(int firstFrame, std::span<float> values) {
    std::span<float> unread = values;
    try {
        readFloats(unread);
    } catch (const parse_error&) {
        storeFrames(firstFrame, values.first(values.size() - unread.size()));
        throw;
    }
    storeFrames(firstFrame, values);
}

// Makes a joint of the name and the offset read last, and hands it to its owner.
Joint* BvhReader::addJoint(Joint* parent, int endSite) {
    countNameCopy();
    auto joint = std::make_unique<Joint>(jointName, offset, endSite);
    if (parent)
        parent->addChild(joint.get());
    else
        g_skeleton->addRoot(joint.get());
    return joint.release();
}

// Channels and end sites each keep a copy of a joint's name, so a small file with one huge name
// could fill the machine. A system that overcommits would kill the program rather than refuse.
void BvhReader::countNameCopy() {
    constexpr std::uintmax_t allowance = 10'000'000;
    constexpr std::uintmax_t copiesOfTheFile = 16;
    copiedNameBytes += jointName.size();
    if (copiedNameBytes > allowance + copiesOfTheFile * fileSize)
        throw std::bad_alloc();
}
