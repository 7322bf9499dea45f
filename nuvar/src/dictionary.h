// The exceptions dictionary: the words that break the general declension rules.
//
// The file "Except.dic" is divided into sections, each headed by a line "[Name]" and listing one
// entry per line: a word, a mask "*ending" that stands for every word with that ending (in the
// sections that allow masks), a pair "left=right", or a word with a stress mark beside its
// stressed vowel ("Accent"). Entries are kept in lower case. See dictionary_file.h for the
// exact format.
//
// A TExceptionDic never changes after it is loaded. The library keeps the one in use in
// TDictionaryHolder; a reload builds a new one and swaps it in whole, so a call that holds a
// snapshot keeps answering from the dictionary it started with.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace nuvar::detail {

// Section names as they appear in the file's headers.
inline constexpr std::u16string_view secLastName = u"LastName";
inline constexpr std::u16string_view secLastNameW = u"LastNameW";
inline constexpr std::u16string_view secDependedLastNameW = u"DependedLastNameW";
inline constexpr std::u16string_view secFirstNameM = u"FirstNameM";
inline constexpr std::u16string_view secFirstNameW = u"FirstNameW";
inline constexpr std::u16string_view secFirstPartLastName = u"FirstPartLastName";
inline constexpr std::u16string_view secBaseNonRussian = u"BaseNonRussian";
inline constexpr std::u16string_view secNonLeaveVocalic = u"NonLeaveVocalic";
inline constexpr std::u16string_view secFirstNameParallelForms = u"FirstNameParallelForms";
inline constexpr std::u16string_view secAccent = u"Accent";
inline constexpr std::u16string_view secNonAdjective = u"NonAdjective";
inline constexpr std::u16string_view secNonDeclBeforeHyphen = u"NonDeclBeforeHyphen";
inline constexpr std::u16string_view secPointAbbreviation = u"PointAbbreviation";
inline constexpr std::u16string_view secHyphenAbbreviation = u"HyphenAbbreviation";
inline constexpr std::u16string_view secPlural = u"Plural";
inline constexpr std::u16string_view secOfficeNoLowerCase = u"OfficeNoLowerCase";

struct TSectionInfo {
  std::u16string_view Name;
  bool HasMasks;  // an entry "*ending" matches every word with that ending
};

// The sixteen sections, in the order in which they are loaded.
inline constexpr std::array<TSectionInfo, 16> Sections = {{
    {secLastName, true},
    {secLastNameW, true},
    {secDependedLastNameW, true},
    {secFirstNameM, true},
    {secFirstNameW, true},
    {secFirstPartLastName, true},
    {secBaseNonRussian, false},
    {secNonLeaveVocalic, false},
    {secFirstNameParallelForms, false},
    {secAccent, true},
    {secNonAdjective, false},
    {secNonDeclBeforeHyphen, false},
    {secPointAbbreviation, false},
    {secHyphenAbbreviation, false},
    {secPlural, false},
    {secOfficeNoLowerCase, false},
}};

// How the stress is marked in the entries of "Accent".
struct TDictionarySettings {
  // The mark beside the stressed vowel.
  char16_t AccentSymbol = u'"';
  // false: the mark stands immediately before the stressed vowel; true: immediately after it.
  bool AccentPosition = false;
};

// The entries of one section.
struct TSectionList {
  std::vector<std::u16string> Entries;  // sorted, no repeats, masks ("*...") first
  std::vector<std::u16string> Masks;    // the mask entries without their leading "*"

  bool Contains(std::u16string_view Entry) const;
};

class TExceptionDic {
 public:
  // An empty dictionary with no file.
  TExceptionDic() = default;
  // Loads FileName; a file that is missing or unreadable gives an empty dictionary that
  // remembers the name (Loaded() is then false).
  TExceptionDic(std::u16string FileName, TDictionarySettings Settings);

  // The file the dictionary was (or was meant to be) loaded from; empty when there is none.
  const std::u16string& FileName() const { return FFileName; }
  const TDictionarySettings& Settings() const { return FSettings; }
  // Whether the file was opened and read.
  bool Loaded() const { return FLoaded; }

  // Whether the word (in any letter case) is in the section, as an entry or through a mask.
  // An unknown section name (names match exactly, letter case included) has no entries.
  bool Present(std::u16string_view AnyWord, std::u16string_view Section) const;
  // The right-hand side of the first "left=right" entry of the section whose left-hand side is
  // the word; else the word in lower case.
  std::u16string GetRightPart(std::u16string_view LeftPart, std::u16string_view Section) const;
  // Where the word is stressed according to "Accent": 0 not recorded, 1 on its last vowel,
  // 2 on an earlier vowel.
  int AccentInfo(std::u16string_view AnyWord) const;

  // The entries of a section (nullptr for an unknown name); for tests and the tool.
  const TSectionList* SectionList(std::u16string_view Section) const;

 private:
  std::u16string FFileName;
  TDictionarySettings FSettings;
  bool FLoaded = false;
  std::array<TSectionList, Sections.size()> FLists;
};

// Where the dictionary file is and how its stress marks are written, as found when the library
// starts: "Except.dic" beside the host program's executable wins over the one in the configured
// folder (ExceptionDicDir); the settings come from /etc/nuvar/nuvar.conf, then the user's
// $XDG_CONFIG_HOME/nuvar/nuvar.conf, then the NUVAR_* environment variables, each overriding
// the one before.
struct TDictionaryLocation {
  std::u16string FileName;  // empty when no file was found
  TDictionarySettings Settings;
};

// The places FindExceptionsFile looks at; the defaults are the real ones.
struct TSettingsSources {
  std::vector<std::string> ConfigFiles;                          // in increasing priority
  std::vector<std::pair<std::string, std::string>> Environment;  // NUVAR_* variables that are set
  std::string HostProgramDir;                                    // folder of the host executable
};

TSettingsSources RealSettingsSources();
TDictionaryLocation FindExceptionsFile(const TSettingsSources& Sources);
TDictionaryLocation FindExceptionsFile();

// Holds the dictionary in use for the whole process and hands out snapshots of it.
class TDictionaryHolder {
 public:
  explicit TDictionaryHolder(TDictionaryLocation Location);

  // The dictionary in use; a caller keeps it for the whole of one library call.
  std::shared_ptr<const TExceptionDic> Snapshot() const;
  // Loads FileName (exactly as given; empty unloads) and swaps it in; true when it was read.
  bool SetDictionary(std::u16string FileName);
  // Loads the current file again and swaps it in; true when it was read.
  bool UpdateExceptions();

 private:
  void SwapIn(std::shared_ptr<const TExceptionDic> Dic);

  TDictionarySettings Settings_;
  mutable std::mutex SnapshotMutex_;  // guards Current_ for the instant of a copy or swap
  std::mutex ReloadMutex_;            // one reload at a time, so the last one asked wins
  std::shared_ptr<const TExceptionDic> Current_;
};

// The process-wide holder, set up from FindExceptionsFile() on first use (the library touches
// it when it is loaded).
TDictionaryHolder& ExceptionDic();

}  // namespace nuvar::detail
