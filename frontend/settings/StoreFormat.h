// The store's format: a dictionary of named numbers, strings and arrays,
// kept as a property list. It knows nothing of files or of the game.

#ifndef QUORVATH_SETTINGS_STOREFORMAT_H
#define QUORVATH_SETTINGS_STOREFORMAT_H

#include <cstddef>
#include <string>

// The per-user preferences: a dictionary of named values (32-bit integers,
// strings and arrays of them) kept as a property list. The store is a
// plain value; reading and writing the file is FileOnDisk's business, so
// tests hand the settings code a store made in memory.

// What a look-up found.
enum PreferenceRead {
    kPreferenceAbsent = 0,     // no such key or element
    kPreferenceRead = 1,       // the value is there and has the asked-for type
    kPreferenceUnreadable = 2, // there, but of another type or out of range
};

// A view of one value inside a store, valid while the store is unchanged.
class PreferenceValue {
public:
    PreferenceValue() : node(nullptr) {}

    bool IsPresent() const { return node != nullptr; }
    int ReadInt(int* value) const;
    // The raw bytes of a string; nothing is checked here.
    int ReadString(const char** text, std::size_t* length) const;

    bool IsArray() const;
    int Count() const; // elements of an array, 0 for anything else
    PreferenceValue At(int index) const;

private:
    friend class PreferencesStore;
    explicit PreferenceValue(void* n) : node(n) {}

    void* node;
};

// An array being built for the store; it owns its elements until it is
// handed to PreferencesStore::SetArray or to another array.
class PreferenceArray {
public:
    PreferenceArray();
    ~PreferenceArray();
    PreferenceArray(PreferenceArray&& other) noexcept;
    PreferenceArray& operator=(PreferenceArray&& other) noexcept;
    PreferenceArray(const PreferenceArray&) = delete;
    PreferenceArray& operator=(const PreferenceArray&) = delete;

    void AddInt(int value);
    // Bytes that are not UTF-8, and control characters, become '?', so
    // whatever the game writes reads back.
    void AddString(const char* text);
    void AddArray(PreferenceArray&& element);

private:
    friend class PreferencesStore;
    void* Release();

    void* node;
};

class PreferencesStore {
public:
    PreferencesStore();
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore& other);
    PreferencesStore& operator=(const PreferencesStore& other);
    PreferencesStore(PreferencesStore&& other) noexcept;
    PreferencesStore& operator=(PreferencesStore&& other) noexcept;

    // A property list in any form a tool writes: XML in UTF-8, with or
    // without a byte-order mark, XML in UTF-16, or the binary format. Bytes
    // that hold no dictionary at the top, or nest deeper than any settings
    // do, give an empty store; IsPropertyList tells the two apart. The
    // store always writes XML in UTF-8.
    static PreferencesStore Read(const std::string& bytes);
    static bool IsPropertyList(const std::string& bytes);
    std::string ToXml() const;

    int Count() const;
    PreferenceValue Get(const char* key) const;
    // Setting a key replaces its value; keys nobody sets stay as read.
    void SetInt(const char* key, int value);
    void SetArray(const char* key, PreferenceArray&& array);

private:
    explicit PreferencesStore(void* parsedDictionary);

    void* dict;
};

#endif
