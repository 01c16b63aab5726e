// MD5: the RFC 1321 message digest, used for checksums (not for security).
//
// Contract:
//  - Feed bytes with update(), then finalize() once; hexdigest() is empty until then. finalize() clears the
//    input buffer and bit count; calling it again does nothing, and update() after it is ignored.
//  - One object belongs to one thread at a time; there is no shared state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

class MD5 {
public:
    using size_type = std::size_t;

    MD5();                                 // empty: the four initial words, nothing fed yet
    explicit MD5(const std::string& text);  // feeds every byte of the text and finalizes

    void update(const unsigned char* input, size_type length);
    void update(const char* input, size_type length);
    MD5& finalize();
    // Two hexadecimal digits per digest byte, upper- or lower-case; empty before finalize().
    std::string hexdigest(bool upper) const;

private:
    void transform(const std::uint8_t block[64]);

    bool finalized;
    std::uint8_t buffer[64];  // input not yet processed
    std::uint32_t count[2];   // bits fed so far, low word first
    std::uint32_t state[4];   // A, B, C, D
    std::uint8_t digest[16];
};

// Writes the lower-case hexdigest.
std::ostream& operator<<(std::ostream& out, const MD5& md5);
