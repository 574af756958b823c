// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace emu {

/// One speed-dial entry as the emulated device keeps it (texts in UTF-8).
struct Entry
{
    int index = 0;
    std::string name;
    std::string fax;
};

/// One group (id 1 to 10) with the speed-dial numbers of its members.
struct Group
{
    int id = 0;
    std::string name;
    std::vector<int> members;
};

struct Phonebook
{
    std::vector<Entry> entries;
    std::vector<Group> groups;
};

/// Reads the text file; false with a message when it cannot be read or a line is malformed.
bool LoadPhonebook(const std::string& path, Phonebook& book, std::string& error);
/// Writes the text file through a temporary file and a rename.
bool SavePhonebook(const std::string& path, const Phonebook& book, std::string& error);

/// Converts between UTF-8 and the device's 8-bit code page.
class CodePage
{
public:
    explicit CodePage(int number);
    ~CodePage();
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;
    [[nodiscard]] bool Valid() const { return m_toDevice != nullptr && m_fromDevice != nullptr; }
    /// UTF-8 to device bytes, whole characters only, at most maxBytes; unknown characters become '?'.
    [[nodiscard]] std::string ToDevice(const std::string& utf8, std::size_t maxBytes) const;
    /// Device bytes (up to the first NUL) to UTF-8.
    [[nodiscard]] std::string FromDevice(const char* bytes, std::size_t length) const;

private:
    void* m_toDevice = nullptr;
    void* m_fromDevice = nullptr;
};

/// The payloads the device sends for a read and takes for a write.
std::string EncodeSpeedDials(const Phonebook& book, const CodePage& cp);
std::string EncodeGroups(const Phonebook& book, const CodePage& cp);
/// Decoders; counts that announce more than the payload holds are cut to what is there.
std::vector<Entry> DecodeSpeedDials(const std::string& payload, const CodePage& cp);
std::vector<Group> DecodeGroups(const std::string& payload, const CodePage& cp);

} // namespace emu
