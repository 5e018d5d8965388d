// Stands in for the system's default application, as the URL handler of Qt's opener.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace orvelle::test {

class DefaultAppRecorder : public QObject {
	Q_OBJECT
public:
	QList<QUrl> opened;
public slots:
	void open(const QUrl &url) {
		opened << url;
	}
};

} // namespace orvelle::test
