// The table of C interface calls shared with the Python and JavaScript packages' tests
// (data/interface_cases.tsv): one row a call, the function's name, its arguments, the result.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "utf8.h"

namespace nuvar::test {

struct InterfaceCase {
  int Line;
  std::string Function;
  std::vector<std::u16string> Columns;  // the arguments, then the result columns
};

// "\t" stands for a tab and "\\" for a backslash inside a column.
inline std::u16string UnescapeColumn(const std::string& Text) {
  std::string Plain;
  for (size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] == '\\' && I + 1 < Text.size()) {
      const char Next = Text[++I];
      Plain += Next == 't' ? '\t' : Next;
    } else {
      Plain += Text[I];
    }
  }
  return detail::Utf8ToUtf16(Plain);
}

// Every call of the table; blank lines and lines starting with '#' are skipped.
inline std::vector<InterfaceCase> ReadInterfaceCases(const std::string& Path) {
  std::vector<InterfaceCase> Cases;
  std::ifstream In(Path, std::ios::binary);
  std::string Line;
  for (int Number = 1; std::getline(In, Line); ++Number) {
    if (Line.empty() || Line[0] == '#') continue;
    InterfaceCase Case{Number, {}, {}};
    size_t Start = 0;
    for (;;) {
      const size_t Tab = Line.find('\t', Start);
      const std::string Column = Line.substr(Start, Tab - Start);
      if (Case.Function.empty())
        Case.Function = Column;
      else
        Case.Columns.push_back(UnescapeColumn(Column));
      if (Tab == std::string::npos) break;
      Start = Tab + 1;
    }
    Cases.push_back(std::move(Case));
  }
  return Cases;
}

}  // namespace nuvar::test
