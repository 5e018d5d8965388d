// The file a user chose in a save dialog, written as QSaveFile writes one (beside its name under
// a temporary one, put in place only once whole) with two differences. A link at that name is
// itself replaced, never written through: a save stays in the folder the user saw. And what
// stands at the name is replaced only when the user agreed to it; a name that was free when the
// user answered and is taken when the file is put in place (another save, another program) is
// kept, and the save refused.
#pragma once

#include <QFile>
#include <QString>

class ChosenFileWriter {
public:
	enum class Failure { None, Taken, Unwritable };
	// What a save says when the name was taken since the user chose it.
	static constexpr char TakenText[] = "A file of that name is already in the folder and was kept. Save again to "
	                                    "choose another name.";

	// replace: the user agreed to replace what stands at target (or it is the program's own file).
	ChosenFileWriter(const QString &target, bool replace);
	// An unfinished write leaves nothing behind.
	~ChosenFileWriter();
	ChosenFileWriter(const ChosenFileWriter &) = delete;
	ChosenFileWriter &operator=(const ChosenFileWriter &) = delete;

	// False at once when the save cannot succeed: a folder at the name, a read-only file, a name
	// taken without the user's agreement, a folder that cannot be written.
	bool open();
	qint64 write(const QByteArray &bytes);
	qint64 write(const char *data, qint64 size);
	// Of the file written (kept when it is put in place).
	bool setPermissions(QFileDevice::Permissions permissions);
	// Puts the file in place; false, with nothing changed at the name, when it could not be.
	bool commit();
	void cancelWriting();

	QString fileName() const;
	Failure failure() const;
	// What a failed save tells the user: TakenText for a name taken, otherwise the road's own text.
	QString failureText(const QString &otherwise) const;

private:
	bool fail(Failure failure);
	bool place(const QByteArray &from, const QByteArray &to);

	QString mTarget;
	bool mReplace = false;
	QFile mFile; // the temporary file beside the target
	Failure mFailure = Failure::None;
};
