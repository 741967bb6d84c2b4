// The forms a property list takes when other tools write it (a byte-order
// mark, UTF-16, the binary format), and how deep each one nests.

#include "frontend/settings/PlistForms.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

const char kBinaryMagic[] = "bplist00";

bool StartsWith(const std::string& bytes, const char* head)
{
    return bytes.compare(0, std::char_traits<char>::length(head), head) == 0;
}

unsigned Byte(const std::string& bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

void AppendUtf8(std::string* out, uint32_t code)
{
    if (code < 0x80) {
        *out += static_cast<char>(code);
    } else if (code < 0x800) {
        *out += static_cast<char>(0xC0 | (code >> 6));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out += static_cast<char>(0xE0 | (code >> 12));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | (code >> 18));
        *out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// False for an odd length or a lone surrogate: such bytes are no text.
bool Utf16ToUtf8(const std::string& bytes, std::size_t start, bool bigEndian, std::string* out)
{
    if ((bytes.size() - start) % 2 != 0)
        return false;
    out->clear();
    out->reserve(bytes.size() - start);
    auto unit = [&](std::size_t at) {
        return bigEndian ? (Byte(bytes, at) << 8) | Byte(bytes, at + 1) : Byte(bytes, at) | (Byte(bytes, at + 1) << 8);
    };
    for (std::size_t at = start; at < bytes.size(); at += 2) {
        uint32_t code = unit(at);
        if (code >= 0xDC00 && code <= 0xDFFF)
            return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            at += 2;
            if (at >= bytes.size())
                return false;
            uint32_t low = unit(at);
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
    }
    return true;
}

// Where text resumes after the first end past from, or the end of text.
std::size_t SkipPast(const std::string& text, std::size_t from, const char* end)
{
    std::size_t found = text.find(end, from);
    return found == std::string::npos ? text.size() : found + std::char_traits<char>::length(end);
}

uint64_t BigEndian(const std::string& bytes, std::size_t at, unsigned size)
{
    uint64_t value = 0;
    for (unsigned i = 0; i < size; ++i)
        value = (value << 8) | Byte(bytes, at + i);
    return value;
}

// A binary property list: a 32-byte trailer gives the size of offsets and
// of object references, the number of objects, the top one and where the
// table of object offsets starts.
class BinaryObjects {
public:
    explicit BinaryObjects(const std::string& b) : bytes(b)
    {
        if (bytes.size() < sizeof kBinaryMagic - 1 + kTrailerSize)
            return;
        std::size_t trailer = bytes.size() - kTrailerSize;
        offsetSize = Byte(bytes, trailer + 6);
        refSize = Byte(bytes, trailer + 7);
        count = BigEndian(bytes, trailer + 8, 8);
        top = BigEndian(bytes, trailer + 16, 8);
        table = BigEndian(bytes, trailer + 24, 8);
        valid = offsetSize >= 1 && offsetSize <= 8 && refSize >= 1 && refSize <= 8 && count > 0 && top < count &&
                table >= sizeof kBinaryMagic - 1 && table <= trailer && count <= (trailer - table) / offsetSize;
    }

    bool valid = false;
    uint64_t count = 0;
    uint64_t top = 0;

    // Whether an object is an array, a set or a dictionary, where its
    // references start and how many there are; false for an object that
    // lies outside the file.
    bool References(uint64_t object, bool* container, std::size_t* at, uint64_t* refs) const
    {
        uint64_t offset = BigEndian(bytes, table + object * offsetSize, offsetSize);
        *container = false;
        *refs = 0;
        if (offset < sizeof kBinaryMagic - 1 || offset >= table)
            return false;
        unsigned marker = Byte(bytes, offset);
        unsigned type = marker >> 4;
        if (type != 0xA && type != 0xC && type != 0xD)
            return true;
        *container = true;
        uint64_t n = marker & 0xF;
        std::size_t next = offset + 1;
        if (n == 0xF) {
            // The count follows as an integer object of 1, 2, 4 or 8 bytes.
            if (next >= table || Byte(bytes, next) >> 4 != 0x1 || (Byte(bytes, next) & 0xF) > 3)
                return false;
            unsigned size = 1u << (Byte(bytes, next) & 0xF);
            if (next + 1 + size > table)
                return false;
            n = BigEndian(bytes, next + 1, size);
            next += 1 + size;
        }
        // A dictionary holds its keys' references, then its values'.
        uint64_t total = type == 0xD ? n * 2 : n;
        if (n > table || total > (table - next) / refSize)
            return false;
        *at = next;
        *refs = total;
        return true;
    }

    uint64_t Reference(std::size_t at, uint64_t index) const { return BigEndian(bytes, at + index * refSize, refSize); }

private:
    static const std::size_t kTrailerSize = 32;
    const std::string& bytes;
    unsigned offsetSize = 0;
    unsigned refSize = 0;
    uint64_t table = 0;
};

} // namespace

int PlistFormOf(const std::string& bytes, std::string* xml)
{
    if (StartsWith(bytes, kBinaryMagic))
        return kPlistBinary;
    if (bytes.size() >= 2) {
        unsigned first = Byte(bytes, 0);
        unsigned second = Byte(bytes, 1);
        bool converted = true;
        if (first == 0xFF && second == 0xFE)
            converted = Utf16ToUtf8(bytes, 2, false, xml);
        else if (first == 0xFE && second == 0xFF)
            converted = Utf16ToUtf8(bytes, 2, true, xml);
        else if (first == '<' && second == 0)
            converted = Utf16ToUtf8(bytes, 0, false, xml);
        else if (first == 0 && second == '<')
            converted = Utf16ToUtf8(bytes, 0, true, xml);
        else
            converted = false;
        if (converted)
            return kPlistXml;
    }
    *xml = StartsWith(bytes, "\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
    return xml->empty() ? kPlistNone : kPlistXml;
}

std::size_t XmlDepth(const std::string& text, std::size_t limit)
{
    std::size_t depth = 0;
    std::size_t deepest = 0;
    std::size_t at = 0;
    while (deepest <= limit && (at = text.find('<', at)) != std::string::npos) {
        if (text.compare(at, 4, "<!--") == 0) {
            at = SkipPast(text, at + 4, "-->");
        } else if (text.compare(at, 9, "<![CDATA[") == 0) {
            at = SkipPast(text, at + 9, "]]>");
        } else if (text.compare(at, 2, "<?") == 0) {
            at = SkipPast(text, at + 2, "?>");
        } else if (text.compare(at, 2, "<!") == 0 || text.compare(at, 2, "</") == 0) {
            if (text[at + 1] == '/' && depth > 0)
                --depth;
            at = SkipPast(text, at + 2, ">");
        } else {
            // An opening tag; "/>" ends an empty element.
            std::size_t end = at + 1;
            while (end < text.size() && text[end] != '>')
                end = text[end] == '"' ? SkipPast(text, end + 1, "\"") : end + 1;
            if (end >= text.size() || text[end - 1] != '/')
                deepest = std::max(deepest, ++depth);
            at = end;
        }
    }
    return deepest;
}

std::size_t BinaryDepth(const std::string& bytes, std::size_t limit)
{
    const std::size_t refused = limit + 1;
    BinaryObjects objects(bytes);
    if (!objects.valid)
        return refused;
    // The library builds a tree, so an object referred to twice is built
    // twice: a few hundred bytes of shared references could grow into
    // billions of nodes. Past this many the file is refused too.
    const uint64_t kMaxNodes = 1 << 20;

    // Per object: 0 not seen yet, kOpen on the path being walked, else its
    // depth + 1. The path is never longer than limit.
    const uint16_t kOpen = 0xFFFF;
    if (limit >= kOpen - 1)
        return refused;
    std::vector<uint16_t> depthOf(objects.count, 0);
    std::vector<uint32_t> nodesOf(objects.count, 0);
    struct Step {
        uint64_t object;
        bool container;
        std::size_t at;
        uint64_t refs;
        uint64_t next;
        std::size_t deepest;
        uint64_t nodes;
    };
    std::vector<Step> path;

    // Starts on an object; false when it cannot be walked.
    auto enter = [&](uint64_t object) {
        Step step = {object, false, 0, 0, 0, 0, 1};
        if (!objects.References(object, &step.container, &step.at, &step.refs))
            return false;
        depthOf[object] = kOpen;
        path.push_back(step);
        return path.size() <= limit;
    };
    if (!enter(objects.top))
        return refused;
    while (!path.empty()) {
        Step& step = path.back();
        if (step.next < step.refs) {
            uint64_t child = objects.Reference(step.at, step.next++);
            if (child >= objects.count || depthOf[child] == kOpen)
                return refused;
            if (depthOf[child] == 0 && !enter(child))
                return refused;
            if (depthOf[child] == kOpen)
                continue;
            step.deepest = std::max<std::size_t>(step.deepest, depthOf[child] - 1);
            step.nodes += nodesOf[child];
        } else {
            // A leaf counts no depth; a container one more than its deepest.
            std::size_t depth = step.container ? step.deepest + 1 : 0;
            uint64_t object = step.object;
            uint64_t nodes = step.nodes;
            path.pop_back();
            if (nodes > kMaxNodes)
                return refused;
            depthOf[object] = static_cast<uint16_t>(depth + 1);
            nodesOf[object] = static_cast<uint32_t>(nodes);
            if (path.empty())
                return depth;
            path.back().deepest = std::max(path.back().deepest, depth);
            path.back().nodes += nodes;
        }
    }
    return refused;
}
