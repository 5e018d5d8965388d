// The text of a confirmation request, from code to a QML popup; the popup answers with result().
#pragma once

#include <QObject>
#include <QString>

class RequestDialog : public QObject {
	Q_OBJECT
	Q_PROPERTY(QString message READ getMessage WRITE setMessage NOTIFY messageChanged)
	Q_PROPERTY(QString details READ getDetails WRITE setDetails NOTIFY detailsChanged)
public:
	RequestDialog(const QString &message, const QString &details, QObject *parent = nullptr);

	QString getMessage() const;
	void setMessage(const QString &message);
	QString getDetails() const;
	void setDetails(const QString &details);

signals:
	void messageChanged();
	void detailsChanged();
	// The user's answer, emitted by the popup (1 accepted, 0 declined).
	void result(int data);

private:
	QString mMessage;
	QString mDetails;
};
