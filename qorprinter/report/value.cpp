#include "value.h"

#include "display_format.h"
#include "report_error.h"

#include <cmath>

namespace qor::report {

Value Value::fromVariant(const QVariant& v) {
  // An invalid or null QVariant of any type becomes Null before its type is looked at.
  if (!v.isValid() || v.isNull()) return Null{};
  switch (v.typeId()) {
    case QMetaType::Bool:
      return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::ULongLong:
      return v.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
      return v.toDouble();
    case QMetaType::QDateTime:
      return v.toDateTime();
    case QMetaType::QDate:
      return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QTime:
      return QDateTime(QDate(1899, 12, 30), v.toTime());
    case QMetaType::QByteArray:
      return QString::fromUtf8(v.toByteArray());
    default:
      return v.toString();
  }
}

Value Value::array(std::vector<Value> items) {
  Value v;
  v.data_ = std::make_shared<std::vector<Value>>(std::move(items));
  return v;
}

std::vector<Value>& Value::mutableArray() {
  Items& items = std::get<Items>(data_);
  if (items.use_count() > 1) items = std::make_shared<std::vector<Value>>(*items);
  return *items;
}

bool Value::operator==(const Value& other) const {
  // Arrays compare item by item, because the variant's own comparison would compare the shared
  // pointers and so tell apart two equal lists held separately.
  if (isArray() && other.isArray()) return asArray() == other.asArray();
  return data_ == other.data_;
}

namespace {
[[noreturn]] void notScalar() {
  throw ReportError(QStringLiteral("массив нельзя использовать как одно значение"));
}
}  // namespace

std::optional<double> parseDecimal(const QString& text) {
  QString t = text.trimmed();
  t.replace(u',', u'.');
  bool ok = false;
  const double d = t.toDouble(&ok);
  if (!ok || !std::isfinite(d)) return std::nullopt;
  return d;
}

double Value::toDouble() const {
  if (isInt()) return double(asInt());
  if (isFloat()) return asFloat();
  // True counts as -1 and false as 0.
  if (isBool()) return asBool() ? -1 : 0;
  if (isNull()) return 0;
  if (isArray()) notScalar();
  if (isDateTime())
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).msecsTo(asDateTime()) / 86400000.0;
  if (const auto d = parseDecimal(asString())) return *d;
  throw ReportError(QStringLiteral("«%1» не является числом").arg(asString()));
}

qint64 Value::toInteger() const {
  if (isInt()) return asInt();
  if (isString()) {
    bool ok = false;
    const qint64 i = asString().trimmed().toLongLong(&ok);
    if (ok) return i;
  }
  return qint64(std::llround(toDouble()));
}

bool Value::toBool() const {
  if (isBool()) return asBool();
  if (isNull()) return false;
  if (isString()) {
    const QString t = asString().trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0) return false;
  }
  return toDouble() != 0;
}

QString Value::toText() const {
  if (isNull()) return {};
  if (isString()) return asString();
  if (isBool()) return asBool() ? QStringLiteral("True") : QStringLiteral("False");
  if (isInt()) return QString::number(asInt());
  if (isFloat()) return floatToStr(asFloat());
  if (isArray()) notScalar();
  return dateTimeToStr(asDateTime());
}

}  // namespace qor::report
