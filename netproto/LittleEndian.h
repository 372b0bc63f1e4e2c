#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace netproto {

// Explicit little-endian field access over a byte buffer: no casts over the buffer, so the
// layout is the same on any host and a short buffer can never be read past.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : mOut(out) {}

    void U8(std::uint8_t v) { mOut.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>(v >> shift));
    }
    void U64(std::uint64_t v) {
        for (int shift = 0; shift < 64; shift += 8) U8(static_cast<std::uint8_t>(v >> shift));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void I64(std::int64_t v) { U64(static_cast<std::uint64_t>(v)); }
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
    void Bytes(std::span<const std::uint8_t> bytes) { mOut.insert(mOut.end(), bytes.begin(), bytes.end()); }
    void Zeros(std::size_t count) { mOut.insert(mOut.end(), count, 0); }
    std::size_t Size() const { return mOut.size(); }

private:
    std::vector<std::uint8_t>& mOut;
};

// Reads fields in order; once a read would pass the end every later read yields zero and Ok()
// is false, so a caller checks once at the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> in) : mIn(in) {}

    std::uint8_t U8() { return Take(1) ? mIn[mPos - 1] : 0; }
    std::uint16_t U16() {
        if (!Take(2)) return 0;
        return static_cast<std::uint16_t>(mIn[mPos - 2] | (mIn[mPos - 1] << 8));
    }
    std::uint32_t U32() {
        if (!Take(4)) return 0;
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | mIn[mPos - 4 + static_cast<std::size_t>(i)];
        return v;
    }
    std::uint64_t U64() {
        if (!Take(8)) return 0;
        std::uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 8) | mIn[mPos - 8 + static_cast<std::size_t>(i)];
        return v;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::int64_t I64() { return static_cast<std::int64_t>(U64()); }
    float F32() { return std::bit_cast<float>(U32()); }
    // The next `count` bytes, or an empty span when fewer are left.
    std::span<const std::uint8_t> Bytes(std::size_t count) {
        if (!Take(count)) return {};
        return mIn.subspan(mPos - count, count);
    }
    void Skip(std::size_t count) { Take(count); }

    bool Ok() const { return mOk; }
    std::size_t Position() const { return mPos; }
    std::size_t Remaining() const { return mOk ? mIn.size() - mPos : 0; }

private:
    bool Take(std::size_t count) {
        if (!mOk || count > mIn.size() - mPos) {
            mOk = false;
            return false;
        }
        mPos += count;
        return true;
    }

    std::span<const std::uint8_t> mIn;
    std::size_t mPos = 0;
    bool mOk = true;
};

}  // namespace netproto
