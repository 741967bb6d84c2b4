// The forms a property list takes when other tools write it (a byte-order
// mark, UTF-16, the binary format), and how deep each one nests.

#ifndef QUORVATH_SETTINGS_PLISTFORMS_H
#define QUORVATH_SETTINGS_PLISTFORMS_H

#include <cstddef>
#include <string>

enum PlistForm {
    kPlistNone = 0,   // neither form: nothing to parse
    kPlistXml = 1,    // XML, now in UTF-8 without a byte-order mark
    kPlistBinary = 2, // the binary format, as it was
};

// Which form bytes are in. XML in UTF-16 (either byte order, with or
// without a mark) is converted; a UTF-8 mark is dropped. *xml holds the
// text to parse for kPlistXml.
int PlistFormOf(const std::string& bytes, std::string* xml);

// How deep the elements of XML text nest, as the library's parser reads
// them: comments, CDATA sections, declarations and processing
// instructions hold no structure, and quotes in a tag hide a '>' only when
// they are double quotes. Counting stops past limit.
std::size_t XmlDepth(const std::string& text, std::size_t limit);

// How deep the arrays, sets and dictionaries of a binary property list
// nest, each object counted once; limit + 1 for a file whose tables point
// outside it or whose objects refer back to themselves.
std::size_t BinaryDepth(const std::string& bytes, std::size_t limit);

#endif
