// The store's format: a dictionary of named numbers, strings and arrays,
// kept as a property list. It knows nothing of files or of the game.

#include "frontend/settings/StoreFormat.h"

#include "frontend/settings/PlistForms.h"
#include "frontend/settings/Utf8Text.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// The parsers and the library's own clean-up recurse once per nested
// element, so a file of a few hundred thousand nested arrays overflows the
// stack. Our own file nests six deep (plist, dict, the tables, a table, a
// row, a name); this leaves room for any tool and stays far from the
// stack's end.
const std::size_t kMaxDepth = 512;

plist_t ParseDictionary(const std::string& bytes)
{
    if (bytes.size() > std::numeric_limits<uint32_t>::max())
        return nullptr;
    std::string xml;
    plist_t root = nullptr;
    switch (PlistFormOf(bytes, &xml)) {
    case kPlistXml:
        if (!xml.empty() && xml.size() <= std::numeric_limits<uint32_t>::max() &&
            XmlDepth(xml, kMaxDepth) <= kMaxDepth)
            plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root);
        break;
    case kPlistBinary:
        if (BinaryDepth(bytes, kMaxDepth) <= kMaxDepth)
            plist_from_bin(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
        if (root) {
            // The binary reader keeps a key that a dictionary holds twice,
            // where XML keeps one. Through XML the store is what our own
            // file of the same values reads as.
            char* text = nullptr;
            uint32_t length = 0;
            plist_to_xml(root, &text, &length);
            plist_free(root);
            root = nullptr;
            if (text) {
                plist_from_xml(text, length, &root);
                plist_to_xml_free(text);
            }
        }
        break;
    }
    if (root && plist_get_node_type(root) != PLIST_DICT) {
        plist_free(root);
        root = nullptr;
    }
    return root;
}

plist_t NewInt(int value)
{
    // Negative values keep their sign in the file: the library writes an
    // eight-byte integer as signed.
    return plist_new_uint(static_cast<uint64_t>(static_cast<int64_t>(value)));
}

} // namespace

int PreferenceValue::ReadInt(int* value) const
{
    if (!node)
        return kPreferenceAbsent;
    if (plist_get_node_type(node) != PLIST_UINT)
        return kPreferenceUnreadable;
    uint64_t raw = 0;
    plist_get_uint_val(node, &raw);
    int64_t number = static_cast<int64_t>(raw);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return kPreferenceUnreadable;
    *value = static_cast<int>(number);
    return kPreferenceRead;
}

int PreferenceValue::ReadString(const char** text, std::size_t* length) const
{
    if (!node)
        return kPreferenceAbsent;
    if (plist_get_node_type(node) != PLIST_STRING)
        return kPreferenceUnreadable;
    uint64_t size = 0;
    const char* bytes = plist_get_string_ptr(node, &size);
    if (!bytes)
        return kPreferenceUnreadable;
    *text = bytes;
    *length = static_cast<std::size_t>(size);
    return kPreferenceRead;
}

bool PreferenceValue::IsArray() const { return node && plist_get_node_type(node) == PLIST_ARRAY; }

int PreferenceValue::Count() const
{
    if (!IsArray())
        return 0;
    uint32_t size = plist_array_get_size(node);
    return size > static_cast<uint32_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                          : static_cast<int>(size);
}

PreferenceValue PreferenceValue::At(int index) const
{
    if (index < 0 || index >= Count())
        return PreferenceValue();
    return PreferenceValue(plist_array_get_item(node, static_cast<uint32_t>(index)));
}

PreferenceArray::PreferenceArray() : node(plist_new_array()) {}

PreferenceArray::~PreferenceArray()
{
    if (node)
        plist_free(node);
}

PreferenceArray::PreferenceArray(PreferenceArray&& other) noexcept : node(other.node) { other.node = nullptr; }

PreferenceArray& PreferenceArray::operator=(PreferenceArray&& other) noexcept
{
    std::swap(node, other.node);
    return *this;
}

void* PreferenceArray::Release()
{
    void* released = node ? node : plist_new_array();
    node = nullptr;
    return released;
}

void PreferenceArray::AddInt(int value)
{
    if (!node)
        node = plist_new_array();
    plist_array_append_item(node, NewInt(value));
}

void PreferenceArray::AddString(const char* text)
{
    if (!node)
        node = plist_new_array();
    plist_array_append_item(node, plist_new_string(WritableText(text).c_str()));
}

void PreferenceArray::AddArray(PreferenceArray&& element)
{
    if (!node)
        node = plist_new_array();
    plist_array_append_item(node, element.Release());
}

PreferencesStore::PreferencesStore() : dict(plist_new_dict()) {}

PreferencesStore::PreferencesStore(void* parsedDictionary)
    : dict(parsedDictionary ? parsedDictionary : plist_new_dict())
{
}

PreferencesStore::~PreferencesStore()
{
    if (dict)
        plist_free(dict);
}

PreferencesStore::PreferencesStore(const PreferencesStore& other)
    : dict(other.dict ? plist_copy(other.dict) : plist_new_dict())
{
}

PreferencesStore& PreferencesStore::operator=(const PreferencesStore& other)
{
    if (this != &other) {
        PreferencesStore copy(other);
        std::swap(dict, copy.dict);
    }
    return *this;
}

PreferencesStore::PreferencesStore(PreferencesStore&& other) noexcept : dict(other.dict) { other.dict = nullptr; }

PreferencesStore& PreferencesStore::operator=(PreferencesStore&& other) noexcept
{
    std::swap(dict, other.dict);
    return *this;
}

PreferencesStore PreferencesStore::Read(const std::string& bytes) { return PreferencesStore(ParseDictionary(bytes)); }

bool PreferencesStore::IsPropertyList(const std::string& bytes)
{
    plist_t root = ParseDictionary(bytes);
    if (!root)
        return false;
    plist_free(root);
    return true;
}

std::string PreferencesStore::ToXml() const
{
    if (!dict)
        return PreferencesStore().ToXml();
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(dict, &xml, &length);
    std::string text = xml ? std::string(xml, length) : std::string();
    if (xml)
        plist_to_xml_free(xml);
    return text;
}

int PreferencesStore::Count() const { return dict ? static_cast<int>(plist_dict_get_size(dict)) : 0; }

PreferenceValue PreferencesStore::Get(const char* key) const
{
    return PreferenceValue(dict ? plist_dict_get_item(dict, key) : nullptr);
}

void PreferencesStore::SetInt(const char* key, int value)
{
    if (!dict)
        dict = plist_new_dict();
    plist_dict_set_item(dict, key, NewInt(value));
}

void PreferencesStore::SetArray(const char* key, PreferenceArray&& array)
{
    if (!dict)
        dict = plist_new_dict();
    plist_dict_set_item(dict, key, array.Release());
}
