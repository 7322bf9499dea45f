#include "barcode.h"

#include "report_error.h"

#include <zint.h>

#include <array>
#include <memory>
#include <optional>

namespace qor::report {

namespace {

struct BarType {
  const char* name;
  int symbology;
  bool twoDimensional;
};

// The template's names for bar types and the symbologies that draw them.
constexpr std::array<BarType, 27> kBarTypes{{
    {"bcCode128", BARCODE_CODE128, false},
    {"bcCode128A", BARCODE_CODE128, false},
    {"bcCode128B", BARCODE_CODE128B, false},
    {"bcCode128C", BARCODE_CODE128, false},
    {"bcCode_2_5_interleaved", BARCODE_C25INTER, false},
    {"bcCode_2_5_industrial", BARCODE_C25IND, false},
    {"bcCode_2_5_matrix", BARCODE_C25STANDARD, false},
    {"bcCode39", BARCODE_CODE39, false},
    {"bcCode39Extended", BARCODE_EXCODE39, false},
    {"bcCode93", BARCODE_CODE93, false},
    {"bcCode93Extended", BARCODE_CODE93, false},
    {"bcCodeEAN8", BARCODE_EANX, false},
    {"bcCodeEAN13", BARCODE_EANX, false},
    {"bcCodeUPC_A", BARCODE_UPCA, false},
    {"bcCodeUPC_E0", BARCODE_UPCE, false},
    {"bcCodeUPC_E1", BARCODE_UPCE, false},
    {"bcCodeCodabar", BARCODE_CODABAR, false},
    {"bcCodeMSI", BARCODE_MSI_PLESSEY, false},
    {"bcCodePostNet", BARCODE_POSTNET, false},
    {"bcCodeEAN128", BARCODE_GS1_128, false},
    {"bcCodeITF14", BARCODE_ITF14, false},
    {"bcCodeEAN14", BARCODE_EAN14, false},
    {"bcCode11", BARCODE_CODE11, false},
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

}  // namespace

bool isKnownBarType(const QString& barType) {
  return barTypeOf(barType).has_value();
}

BarcodeSymbol encodeBarcode(const QString& barType, const QString& data, bool addCheckDigit) {
  const auto type = barTypeOf(barType);
  if (!type) throw ReportError(QStringLiteral("вид штрихкода «%1» не поддерживается").arg(barType));
  if (data.isEmpty()) return {};
  std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
  if (!symbol) throw ReportError(QStringLiteral("не хватает памяти для штрихкода"));
  symbol->symbology = type->symbology;
  symbol->input_mode = UNICODE_MODE;
  symbol->show_hrt = 0;  // the text under the bars is drawn by the report in its own font
  if (addCheckDigit && (type->symbology == BARCODE_CODE39 || type->symbology == BARCODE_EXCODE39 ||
                        type->symbology == BARCODE_C25INTER || type->symbology == BARCODE_C25IND ||
                        type->symbology == BARCODE_C25STANDARD))
    symbol->option_2 = 1;
  const QByteArray bytes = data.toUtf8();
  int result = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<int>(bytes.size()));
  if (result < ZINT_ERROR) result = ZBarcode_Buffer_Vector(symbol.get(), 0);
  if (result >= ZINT_ERROR || !symbol->vector)
    throw ReportError(QStringLiteral("данные «%1» не подходят для штрихкода %2: %3")
                          .arg(data.left(64), barType, QString::fromUtf8(symbol->errtxt)));
  BarcodeSymbol out;
  out.twoDimensional = type->twoDimensional;
  out.size = QSizeF(symbol->vector->width, symbol->vector->height);
  for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
    out.bars.emplace_back(r->x, r->y, r->width, r->height);
  out.humanText = QString::fromUtf8(reinterpret_cast<const char*>(symbol->text));
  if (out.humanText.isEmpty() && !out.twoDimensional) out.humanText = data;
  return out;
}

}  // namespace qor::report
