// Style colours, icons and presence: members of the QML style singletons read by name.
#include "UtilsBase.h"

#include "tool/ToolHost.h"
#include "tool/providers/ImageProvider.h"
#include "tool/thread/Thread.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <wholefile/WholeFileWriter.h>

namespace {
// The engine's instance of a style singleton of the module. Qt 6.4 refuses to make an instance
// of a "pragma Singleton" file with QQmlComponent, so a small object asks the engine for the
// singleton; the members read are constants, so any instance gives the same values.
QObject *styleSingleton(const char *name) {
	const ToolHost *host = ToolHost::get();
	QQmlEngine *engine = host ? host->getEngine() : nullptr;
	if (!engine) return nullptr;
	QQmlComponent component(engine);
	component.setData(
	    QByteArrayLiteral("import QtQml\nimport Kestrova\nQtObject { readonly property QtObject style: ") + name + " }",
	    QUrl());
	QObject *holder = component.isReady() ? component.create() : nullptr;
	if (!holder) {
		qWarning().noquote()
		    << UtilsBase::sLog().arg("Cannot reach the style %1: %2").arg(name, component.errorString());
		return nullptr;
	}
	QObject *style = holder->property("style").value<QObject *>();
	delete holder;
	return style;
}

QVariant readDefaultStyle(const QString &name) {
	// Made once; a QPointer, since the engine owns the instance.
	static QPointer<QObject> defaultStyleSingleton;
	if (!defaultStyleSingleton) defaultStyleSingleton = styleSingleton("DefaultStyle");
	return defaultStyleSingleton ? QQmlProperty::read(defaultStyleSingleton, name) : QVariant();
}

QVariant readAppIcons(const QString &name) {
	static QPointer<QObject> appIconsSingleton;
	if (!appIconsSingleton) appIconsSingleton = styleSingleton("AppIcons");
	return appIconsSingleton ? QQmlProperty::read(appIconsSingleton, name) : QVariant();
}

// Member names of the colours and icons of a presence; empty for Undefined and unknown values.
struct PresenceStyle {
	const char *color;
	const char *backgroundColor;
	const char *icon;
	const char *status;
	const char *statusText;
};

const PresenceStyle *presenceStyle(KestrovaEnums::Presence presence) {
	static const PresenceStyle online{"account_status_green", "account_status_background_green", "presenceOnline",
	                                  QT_TRANSLATE_NOOP("Utils", "contact_presence_status_available"), "Available"};
	static const PresenceStyle busy{"account_status_red", "account_status_background_red", "presenceBusy",
	                                QT_TRANSLATE_NOOP("Utils", "contact_presence_status_busy"), "Busy"};
	static const PresenceStyle doNotDisturb{
	    "account_status_red", "account_status_background_red", "presenceDoNotDisturb",
	    QT_TRANSLATE_NOOP("Utils", "contact_presence_status_do_not_disturb"), "Do not disturb"};
	static const PresenceStyle offline{"account_status_grey", "account_status_background_grey", "presenceOffline",
	                                   QT_TRANSLATE_NOOP("Utils", "contact_presence_status_offline"), "Offline"};
	static const PresenceStyle away{"account_status_yellow", "account_status_background_yellow", "presenceAway",
	                                QT_TRANSLATE_NOOP("Utils", "contact_presence_status_away"), "Idle/Away"};
	switch (presence) {
	case KestrovaEnums::Presence::Online:
		return &online;
	case KestrovaEnums::Presence::Busy:
		return &busy;
	case KestrovaEnums::Presence::DoNotDisturb:
		return &doNotDisturb;
	case KestrovaEnums::Presence::Offline:
		return &offline;
	case KestrovaEnums::Presence::Away:
		return &away;
	default:
		return nullptr;
	}
}

const QColor Transparent = QColor(0, 0, 0, 0);
} // namespace

QColor UtilsBase::getDefaultStyleColor(const QString &name) {
	Thread::mustBeInMainThread(sLog().arg(Q_FUNC_INFO));
	const QVariant value = readDefaultStyle(name);
	if (value.metaType() == QMetaType::fromType<QColor>()) return value.value<QColor>();
	// A colour text ("#2A7050", a colour name); anything else, or no such member, is invalid.
	return value.typeId() == QMetaType::QString ? QColor::fromString(value.toString()) : QColor();
}

QUrl UtilsBase::getAppIcon(const QString &name) {
	return readAppIcons(name).toUrl();
}

// The colours are checked for the main thread by getDefaultStyleColor.
QColor UtilsBase::getPresenceColor(KestrovaEnums::Presence presence) {
	const PresenceStyle *style = presenceStyle(presence);
	return style ? getDefaultStyleColor(style->color) : Transparent;
}

QColor UtilsBase::getPresenceBackgroundColor(KestrovaEnums::Presence presence) {
	const PresenceStyle *style = presenceStyle(presence);
	return style ? getDefaultStyleColor(style->backgroundColor) : Transparent;
}

QUrl UtilsBase::getPresenceIcon(KestrovaEnums::Presence presence) {
	Thread::mustBeInMainThread(sLog().arg(Q_FUNC_INFO));
	const PresenceStyle *style = presenceStyle(presence);
	return style ? getAppIcon(style->icon) : QUrl();
}

QString UtilsBase::getPresenceStatus(KestrovaEnums::Presence presence) {
	Thread::mustBeInMainThread(sLog().arg(Q_FUNC_INFO));
	const PresenceStyle *style = presenceStyle(presence);
	if (!style) return QString();
	// The English catalogue may not be loaded: fall back on the English text, never the id.
	const QString text = QCoreApplication::translate("Utils", style->status);
	return text == QLatin1String(style->status) ? QString::fromLatin1(style->statusText) : text;
}

QUrl UtilsBase::getRegistrationStateIcon(KestrovaEnums::RegistrationState state) {
	Thread::mustBeInMainThread(sLog().arg(Q_FUNC_INFO));
	switch (state) {
	case KestrovaEnums::RegistrationState::None:
	case KestrovaEnums::RegistrationState::Cleared:
		return getAppIcon("registrationDeactivated");
	case KestrovaEnums::RegistrationState::Progress:
	case KestrovaEnums::RegistrationState::Refreshing:
		return getAppIcon("registrationProgress");
	case KestrovaEnums::RegistrationState::Failed:
		return getAppIcon("registrationError");
	default:
		return QUrl();
	}
}

QString UtilsBase::getIconAsPng(const QString &path, const QSize &size) {
	QString source = path;
	if (source.startsWith(ImageProvider::UrlPrefix))
		source = ImageProvider::ResourceFolder + source.mid(ImageProvider::UrlPrefix.size());
	if (size.isEmpty() || !QFileInfo::exists(source)) return QString();
	QSvgRenderer renderer(source);
	if (!renderer.isValid()) return QString();

	// A private folder of the user, one file per icon and size: no other user can plant or
	// read the file, and two sizes never answer each other's picture.
	const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/icons";
	if (!QDir().mkpath(folder)) return QString();
	QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	const QString baseName = QFileInfo(source).baseName();
	const QString target = QStringLiteral("%1/%2_%3x%4.png").arg(folder, baseName).arg(size.width()).arg(size.height());
	if (QFileInfo::exists(target)) return target;

	const QImage image =
	    ImageAsyncImageResponse::renderSvg(renderer, size, QImage::Format_ARGB32_Premultiplied, Qt::IgnoreAspectRatio);
	if (image.isNull()) return QString();

	// Encoded whole first: a picture cut short by a full disk must not stand as the icon.
	QByteArray png;
	QBuffer buffer(&png);
	QString failure = QStringLiteral("it could not be encoded");
	if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") ||
	    !WholeFileWriter::write(target, png, QFile::ReadOwner | QFile::WriteOwner, &failure)) {
		qWarning().noquote() << sLog().arg("Cannot write the icon %1: %2").arg(target, failure);
		return QString();
	}
	return target;
}
