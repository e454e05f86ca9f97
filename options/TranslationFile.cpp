#include "TranslationFile.h"

#include <QtEndian>

#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr unsigned char magic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                     0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The blocks of the file, as QTranslator tells them by their first byte.
enum Block : quint8 { Contexts = 0x2f, Hashes = 0x42, Messages = 0x69, NumerusRules = 0x88, Dependencies = 0x96 };

// The fields of one message, each a tag byte and mostly a length.
enum Field : quint8 {
    End = 1,
    Translation = 3,
    Obsolete1 = 5,
    SourceText = 6,
    Context = 7,
    Comment = 8,
};

struct Span {
    const uchar* data = nullptr;
    quint32 size = 0;
};

// Reads from a span without ever leaving it.
class Reader {
public:
    explicit Reader(Span span) : span(span) {}
    bool has(quint64 at, quint64 bytes) const { return at <= span.size && bytes <= span.size - at; }
    std::optional<quint32> u32(quint64 at) const
    {
        if (!has(at, 4))
            return std::nullopt;
        return qFromBigEndian<quint32>(span.data + at);
    }
    std::optional<quint16> u16(quint64 at) const
    {
        if (!has(at, 2))
            return std::nullopt;
        return qFromBigEndian<quint16>(span.data + at);
    }
    std::optional<quint8> u8(quint64 at) const
    {
        if (!has(at, 1))
            return std::nullopt;
        return span.data[at];
    }
    quint32 size() const { return span.size; }

private:
    Span span;
};

// Follows one message from `at` the way the lookup does, field after field
// until its end or a field the lookup stops at. Positions already followed
// to a good end are not followed again.
bool messageFits(const Reader& messages, quint32 at, std::vector<bool>& good)
{
    std::vector<quint32> path;
    quint64 m = at;
    for (;;) {
        if (m < good.size() && good[m])
            break;
        path.push_back(static_cast<quint32>(m));
        const std::optional<quint8> field = messages.u8(m);
        if (!field)
            break;  // read as the end
        ++m;
        if (*field == End)
            break;
        if (*field == Obsolete1) {
            if (!messages.has(m, 4))
                return false;
            m += 4;
            continue;
        }
        if (*field != Translation && *field != SourceText && *field != Context && *field != Comment)
            break;  // the lookup gives up on the message here
        const std::optional<quint32> length = messages.u32(m);
        if (!length || *length > 0x7fffffff)
            return false;
        m += 4;
        if (*field == Translation && *length % 2 != 0)
            break;  // refused by the lookup itself
        // A comment's first byte is looked at even when it has none.
        if (!messages.has(m, *field == Comment ? std::max<quint32>(*length, 1) : *length))
            return false;
        m += *length;
    }
    for (const quint32 p : path)
        if (p < good.size())
            good[p] = true;
    return true;
}

// The context table: a count, that many offsets, and behind each offset a
// list of length-prefixed names ending in a zero length.
bool contextsFit(const Reader& contexts)
{
    const std::optional<quint16> tableSize = contexts.u16(0);
    if (!tableSize || *tableSize == 0 || !contexts.has(2, 2ull * *tableSize))
        return false;
    std::vector<bool> good(contexts.size(), false);
    for (quint32 g = 0; g < *tableSize; ++g) {
        const quint16 offset = *contexts.u16(2 + 2ull * g);
        if (offset == 0)
            continue;
        quint64 c = 2 + 2ull * *tableSize + 2ull * offset;
        for (;;) {
            if (c < good.size() && good[c])
                break;
            const std::optional<quint8> length = contexts.u8(c);
            if (!length)
                return false;
            if (c < good.size())
                good[c] = true;
            if (*length == 0)
                break;
            if (!contexts.has(c + 1, *length))
                return false;
            c += 1 + *length;
        }
    }
    return true;
}

}  // namespace

bool WellFormedTranslation(const QByteArray& data)
{
    if (data.size() < qsizetype(sizeof magic) || data.size() > translationSizeLimit
        || std::memcmp(data.constData(), magic, sizeof magic) != 0)
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const quint64 size = static_cast<quint64>(data.size());
    Span contexts, hashes, messages;
    // The blocks one after the other, read as QTranslator reads them: a
    // zero tag or length ends the list; a later block replaces an earlier one.
    for (quint64 at = sizeof magic; at + 5 < size;) {
        const quint8 tag = bytes[at];
        const quint32 length = qFromBigEndian<quint32>(bytes + at + 1);
        at += 5;
        if (tag == 0 || length == 0)
            break;
        if (length > size - at)
            return false;
        const Span block{bytes + at, length};
        if (tag == Contexts)
            contexts = block;
        else if (tag == Hashes)
            hashes = block;
        else if (tag == Messages)
            messages = block;
        else if (tag == Dependencies)
            return false;  // would load further files, unchecked
        at += length;
    }
    if (contexts.size && !contextsFit(Reader(contexts)))
        return false;
    if (hashes.size % 8 != 0)
        return false;
    const Reader messageReader(messages);
    std::vector<bool> good(messages.size, false);
    for (quint32 entry = 0; entry < hashes.size; entry += 8) {
        const quint32 offset = qFromBigEndian<quint32>(hashes.data + entry + 4);
        if (offset >= messages.size || !messageFits(messageReader, offset, good))
            return false;
    }
    return true;
}
