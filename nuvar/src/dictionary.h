// The exceptions dictionary: the words that break the general declension rules.
//
// The file "Except.dic" is divided into sections, each headed by a line "[Name]" and listing one
// entry per line: a word, a mask "*ending" that stands for every word with that ending (in the
// sections that allow masks), a pair "left=right", or a word with a stress mark beside its
// stressed vowel ("Accent"). Entries are kept in lower case. See dictionary_file.h for the
// exact format.
//
// An ExceptionDictionary never changes after it is loaded. The library keeps the one in use in
// DictionaryHolder; a reload builds a new one and swaps it in whole, so a call that holds a
// snapshot keeps answering from the dictionary it started with.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace nuvar::detail {

// The sections of the file, in the order in which they are loaded.
enum class Section {
  LastName,
  LastNameW,
  DependedLastNameW,
  FirstNameM,
  FirstNameW,
  FirstPartLastName,
  BaseNonRussian,
  NonLeaveVocalic,
  FirstNameParallelForms,
  Accent,
  NonAdjective,
  NonDeclBeforeHyphen,
  PointAbbreviation,
  HyphenAbbreviation,
  Plural,
  OfficeNoLowerCase,
};

struct SectionInfo {
  Section Id;
  std::u16string_view Name;  // as it appears in the section's header line
  bool HasMasks;             // an entry "*ending" matches every word with that ending
};

// Every section, indexed by its Section value.
inline constexpr std::array<SectionInfo, 16> Sections = {{
    {Section::LastName, u"LastName", true},
    {Section::LastNameW, u"LastNameW", true},
    {Section::DependedLastNameW, u"DependedLastNameW", true},
    {Section::FirstNameM, u"FirstNameM", true},
    {Section::FirstNameW, u"FirstNameW", true},
    {Section::FirstPartLastName, u"FirstPartLastName", true},
    {Section::BaseNonRussian, u"BaseNonRussian", false},
    {Section::NonLeaveVocalic, u"NonLeaveVocalic", false},
    {Section::FirstNameParallelForms, u"FirstNameParallelForms", false},
    {Section::Accent, u"Accent", true},
    {Section::NonAdjective, u"NonAdjective", false},
    {Section::NonDeclBeforeHyphen, u"NonDeclBeforeHyphen", false},
    {Section::PointAbbreviation, u"PointAbbreviation", false},
    {Section::HyphenAbbreviation, u"HyphenAbbreviation", false},
    {Section::Plural, u"Plural", false},
    {Section::OfficeNoLowerCase, u"OfficeNoLowerCase", false},
}};

// How the stress is marked in the entries of "Accent".
struct DictionarySettings {
  // The mark beside the stressed vowel.
  char16_t AccentSymbol = u'"';
  // false: the mark stands immediately before the stressed vowel; true: immediately after it.
  bool AccentPosition = false;
};

// The entries of one section.
struct SectionEntries {
  std::vector<std::u16string> Entries;  // sorted, no repeats, masks ("*...") first
  std::vector<std::u16string> Masks;    // the mask entries without their leading "*"

  bool Contains(std::u16string_view Entry) const;
};

class ExceptionDictionary {
 public:
  // An empty dictionary with no file.
  ExceptionDictionary() = default;
  // Loads FileName; a file that is missing or unreadable gives an empty dictionary that
  // remembers the name (Loaded() is then false).
  ExceptionDictionary(std::u16string FileName, DictionarySettings Settings);

  // The file the dictionary was (or was meant to be) loaded from; empty when there is none.
  const std::u16string& FileName() const { return fileName_; }
  const DictionarySettings& Settings() const { return settings_; }
  // Whether the file was opened and read.
  bool Loaded() const { return loaded_; }

  // Whether the word (in any letter case) is in the section, as an entry or through a mask.
  bool Present(std::u16string_view AnyWord, Section Which) const;
  // The right-hand side of the first "left=right" entry of the section whose left-hand side is
  // the word; else the word in lower case.
  std::u16string GetRightPart(std::u16string_view LeftPart, Section Which) const;
  // Where the word is stressed according to "Accent": 0 not recorded, 1 on its last vowel,
  // 2 on an earlier vowel.
  int AccentInfo(std::u16string_view AnyWord) const;

  // The entries of a section.
  const SectionEntries& SectionList(Section Which) const {
    return lists_[static_cast<size_t>(Which)];
  }

 private:
  std::u16string fileName_;
  DictionarySettings settings_;
  bool loaded_ = false;
  std::array<SectionEntries, Sections.size()> lists_;
};

// Where the dictionary file is and how its stress marks are written, as found when the library
// starts: "Except.dic" beside the host program's executable wins over the one in the configured
// folder (ExceptionDicDir); the settings come from /etc/nuvar/nuvar.conf, then the user's
// $XDG_CONFIG_HOME/nuvar/nuvar.conf, then the NUVAR_* environment variables, each overriding
// the one before. On Windows they come from the registry key HKEY_LOCAL_MACHINE\Software\Nuvar
// alone, in the registry view of the DLL's width.
struct DictionaryLocation {
  std::u16string FileName;  // empty when no file was found
  DictionarySettings Settings;
};

// The places FindExceptionsFile looks at; the defaults are the real ones.
struct SettingsSources {
  // Windows: the values of the registry key by name, which take the place of the files below.
  std::vector<std::pair<std::string, std::string>> RegistryValues;
  std::vector<std::string> ConfigFiles;                          // in increasing priority
  std::vector<std::pair<std::string, std::string>> Environment;  // NUVAR_* variables that are set
  std::string HostProgramDir;                                    // folder of the host executable
};

SettingsSources RealSettingsSources();
DictionaryLocation FindExceptionsFile(const SettingsSources& Sources);
DictionaryLocation FindExceptionsFile();

// Holds the dictionary in use for the whole process and hands out snapshots of it.
class DictionaryHolder {
 public:
  explicit DictionaryHolder(DictionaryLocation Location);

  // The dictionary in use; a caller keeps it for the whole of one library call.
  std::shared_ptr<const ExceptionDictionary> Snapshot() const;
  // Loads FileName (exactly as given; empty unloads) and swaps it in; true when it was read.
  bool SetDictionary(std::u16string FileName);
  // Loads the current file again and swaps it in; true when it was read.
  bool UpdateExceptions();

 private:
  void SwapIn(std::shared_ptr<const ExceptionDictionary> Dic);

  DictionarySettings settings_;
  mutable std::mutex snapshotMutex_;  // guards current_ for the instant of a copy or swap
  std::mutex reloadMutex_;            // one reload at a time, so the last one asked wins
  std::shared_ptr<const ExceptionDictionary> current_;
};

// The process-wide holder, set up from FindExceptionsFile() on first use (the library touches
// it when it is loaded).
DictionaryHolder& ExceptionDic();

}  // namespace nuvar::detail
