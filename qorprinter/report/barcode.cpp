#include "barcode.h"

#include "report_error.h"

#include <zint.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace qor::report {

namespace {

struct BarType {
  const char* name;
  int symbology;
  bool twoDimensional = false;
  // Symbologies of two bar widths (Code 39, 2 of 5, Codabar...): how many modules the encoder
  // makes a wide bar or space; the template's WideBarRatio sets it instead. 0 for the others.
  int wideModules = 0;
  // EAN and UPC: the digits before the check digit, which the symbol always ends with; a number
  // system digit leads UPC-E's six (1 for "E1", 0 for "E0"). 0 for the others.
  int digits = 0;
  char numberSystem = 0;
  // Symbologies whose check character is optional and added when the template asks for it
  // ("CalcCheckSum").
  bool optionalCheck = false;
};

// The template's names for bar types and the symbologies that draw them.
constexpr std::array<BarType, 27> kBarTypes{{
    {"bcCode128", BARCODE_CODE128},
    {"bcCode128A", BARCODE_CODE128},
    {"bcCode128B", BARCODE_CODE128B},
    {"bcCode128C", BARCODE_CODE128},
    {"bcCode_2_5_interleaved", BARCODE_C25INTER, false, 3, 0, 0, true},
    {"bcCode_2_5_industrial", BARCODE_C25IND, false, 3, 0, 0, true},
    {"bcCode_2_5_matrix", BARCODE_C25STANDARD, false, 3, 0, 0, true},
    {"bcCode39", BARCODE_CODE39, false, 2, 0, 0, true},
    {"bcCode39Extended", BARCODE_EXCODE39, false, 2, 0, 0, true},
    {"bcCode93", BARCODE_CODE93},
    {"bcCode93Extended", BARCODE_CODE93},
    {"bcCodeEAN8", BARCODE_EANX, false, 0, 7},
    {"bcCodeEAN13", BARCODE_EANX, false, 0, 12},
    {"bcCodeUPC_A", BARCODE_UPCA, false, 0, 11},
    {"bcCodeUPC_E0", BARCODE_UPCE, false, 0, 6, '0'},
    {"bcCodeUPC_E1", BARCODE_UPCE, false, 0, 6, '1'},
    {"bcCodeCodabar", BARCODE_CODABAR, false, 2, 0, 0, true},
    {"bcCodeMSI", BARCODE_MSI_PLESSEY, false, 2, 0, 0, true},
    {"bcCodePostNet", BARCODE_POSTNET},
    {"bcCodeEAN128", BARCODE_GS1_128},
    {"bcCodeITF14", BARCODE_ITF14},
    {"bcCodeEAN14", BARCODE_EAN14},
    {"bcCode11", BARCODE_CODE11, false, 2},
    {"bcCodeQR", BARCODE_QRCODE, true},
    {"bcCodeDataMatrix", BARCODE_DATAMATRIX, true},
    {"bcCodePDF417", BARCODE_PDF417, true},
    {"bcCodeAztec", BARCODE_AZTEC, true},
}};

std::optional<BarType> barTypeOf(const QString& name) {
  for (const BarType& type : kBarTypes)
    if (name.trimmed().compare(QLatin1String(type.name), Qt::CaseInsensitive) == 0) return type;
  return std::nullopt;
}

struct SymbolDeleter {
  void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

bool allDigits(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// EAN and UPC data as the encoder takes it: the digits before the check digit, short numbers
// padded with leading zeros (and UPC-E's six digits led by the number system of its kind). A
// check digit given with them is returned apart: the encoder computes it anew.
QString digitsBeforeCheck(const BarType& type, QString data, QString& givenCheck) {
  const int length = type.digits + (type.numberSystem ? 1 : 0);
  if (!allDigits(data)) return data;
  if (data.size() == length + 1) {
    givenCheck = data.right(1);
    data.chop(1);
  }
  if (type.numberSystem && data.size() <= type.digits)
    return QChar::fromLatin1(type.numberSystem) + data.rightJustified(type.digits, u'0');
  return data.rightJustified(length, u'0');
}

// The bars of a symbol of two bar widths drawn from its modules, each wide bar and space
// `ratio` times as wide as a narrow one. Runs of more modules than a wide one (the start bar
// of matrix 2 of 5) widen in proportion.
void drawTwoWidthBars(const zint_symbol& symbol, int wideModules, double ratio, double height,
                      BarcodeSymbol& out) {
  const auto dark = [&](int column) {
    return ((symbol.encoded_data[0][column >> 3] >> (column & 7)) & 1) != 0;
  };
  const double perModule = (ratio - 1) / (wideModules - 1);
  double x = 0;
  for (int column = 0; column < symbol.width;) {
    int end = column;
    while (end < symbol.width && dark(end) == dark(column)) ++end;
    const double width = 1 + (end - column - 1) * perModule;
    if (dark(column)) out.bars.emplace_back(x, 0, width, height);
    x += width;
    column = end;
  }
  out.size = QSizeF(x, height);
}

}  // namespace

bool isKnownBarType(const QString& barType) {
  return barTypeOf(barType).has_value();
}

BarcodeSymbol encodeBarcode(const QString& barType, const QString& data,
                            const BarcodeOptions& options) {
  const auto type = barTypeOf(barType);
  if (!type) throw ReportError(QStringLiteral("вид штрихкода «%1» не поддерживается").arg(barType));
  if (data.isEmpty()) return {};
  std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
  if (!symbol) throw ReportError(QStringLiteral("не хватает памяти для штрихкода"));
  symbol->symbology = type->symbology;
  symbol->input_mode = UNICODE_MODE;
  // The text under the bars is drawn by the report in its own font; for EAN and UPC the encoder
  // lays it out (where each group of digits goes, the longer guard bars, the quiet zones).
  const bool groupedDigits = type->digits && options.withText;
  symbol->show_hrt = groupedDigits ? 1 : 0;
  if (options.calcCheckSum && type->optionalCheck) symbol->option_2 = 1;
  QString givenCheck;
  const QString encoded = type->digits ? digitsBeforeCheck(*type, data, givenCheck) : data;
  const QByteArray bytes = encoded.toUtf8();
  int result = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<int>(bytes.size()));
  if (result < ZINT_ERROR) result = ZBarcode_Buffer_Vector(symbol.get(), 0);
  if (result >= ZINT_ERROR || !symbol->vector)
    throw ReportError(QStringLiteral("данные «%1» не подходят для штрихкода %2: %3")
                          .arg(data.left(64), barType, QString::fromUtf8(symbol->errtxt)));
  BarcodeSymbol out;
  out.twoDimensional = type->twoDimensional;
  out.humanText = QString::fromUtf8(reinterpret_cast<const char*>(symbol->text));
  if (out.humanText.isEmpty() && !out.twoDimensional) out.humanText = data;
  if (type->wideModules && symbol->rows == 1) {
    // Below twice a narrow bar readers confuse the two widths; past three times the symbol
    // only grows. The codes' own standards allow that range.
    const double asked =
        std::isfinite(options.wideBarRatio) ? options.wideBarRatio : kDefaultWideBarRatio;
    const double ratio = std::clamp(asked, kMinWideBarRatio, kMaxWideBarRatio);
    if (ratio != asked)
      out.warning = QStringLiteral("отношение ширины широких штрихов к узким %1 заменено на %2")
                        .arg(asked)
                        .arg(ratio);
    drawTwoWidthBars(*symbol, type->wideModules, ratio, symbol->vector->height, out);
    return out;
  }
  out.size = QSizeF(symbol->vector->width, symbol->vector->height);
  for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
    out.bars.emplace_back(r->x, r->y, r->width, r->height);
  if (groupedDigits) {
    // The symbol ends at the foot of its ordinary bars; the guards go on under it.
    double barsHeight = out.size.height();
    for (const QRectF& bar : out.bars) barsHeight = std::min(barsHeight, bar.bottom());
    out.size.setHeight(barsHeight);
    double largest = 0;
    for (const zint_vector_string* s = symbol->vector->strings; s; s = s->next)
      largest = std::max(largest, double(s->fsize));
    for (const zint_vector_string* s = symbol->vector->strings; s; s = s->next)
      out.textPieces.push_back({s->x,
                                s->halign == 1   ? Qt::AlignLeft
                                : s->halign == 2 ? Qt::AlignRight
                                                 : Qt::AlignHCenter,
                                QString::fromUtf8(reinterpret_cast<const char*>(s->text)),
                                s->fsize < largest});
  }
  // An EAN or UPC symbol with a wrong check digit is no code at all: it prints with the right
  // one, said in the messages unless the template asked for the digit to be computed.
  if (!givenCheck.isEmpty() && !options.calcCheckSum && !out.humanText.endsWith(givenCheck))
    out.warning = QStringLiteral("в коде «%1» неверная контрольная цифра %2, напечатан код %3")
                      .arg(data, givenCheck, out.humanText);
  return out;
}

}  // namespace qor::report
