// The run-time folder named at start-up when the session gives none: the user's own folder under
// the temporary folder, mode 0700, never a folder of that name that is a link; a folder the
// session gives is left as it is.

#include "platform/os/PastaExecucao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class PastaExecucao : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporaria.isValid() && outra.isValid());
        xdg_ = qgetenv("XDG_RUNTIME_DIR");
        tmp_ = qgetenv("TMPDIR");
        temXdg_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        temTmp_ = qEnvironmentVariableIsSet("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(temporaria.path()));
    }
    void TearDown() override
    {
        temXdg_ ? qputenv("XDG_RUNTIME_DIR", xdg_) : qunsetenv("XDG_RUNTIME_DIR");
        temTmp_ ? qputenv("TMPDIR", tmp_) : qunsetenv("TMPDIR");
    }
    static int Modo(const QString& caminho)
    {
        struct stat dados { };
        return lstat(QFile::encodeName(caminho).constData(), &dados) == 0 ? static_cast<int>(dados.st_mode & 07777)
                                                                          : -1;
    }

    QTemporaryDir temporaria, outra;

private:
    QByteArray xdg_, tmp_;
    bool temXdg_ = false, temTmp_ = false;
};

TEST_F(PastaExecucao, NamesTheUsersOwnFolderAndNeverALink)
{
    // None yet: made 0700 and named.
    ASSERT_TRUE(DefinePastaExecucao());
    const QString pasta = qEnvironmentVariable("XDG_RUNTIME_DIR");
    EXPECT_EQ(QFileInfo(pasta).path(), temporaria.path());
    EXPECT_TRUE(QFileInfo(pasta).fileName().startsWith("runtime-")) << pasta.toStdString();
    EXPECT_EQ(Modo(pasta), 0700);

    // Named already (by the session, or by the line above): left as it is.
    EXPECT_FALSE(DefinePastaExecucao());
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), pasta);

    // Found open to others: closed again.
    qunsetenv("XDG_RUNTIME_DIR");
    ASSERT_EQ(chmod(QFile::encodeName(pasta).constData(), 0755), 0);
    EXPECT_TRUE(DefinePastaExecucao());
    EXPECT_EQ(Modo(pasta), 0700);

    // A link of that name is not the folder: nothing is named and its target is left alone.
    qunsetenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(QDir(pasta).removeRecursively());
    ASSERT_TRUE(QFile::link(outra.path(), pasta));
    const int modoOutra = Modo(outra.path());
    EXPECT_FALSE(DefinePastaExecucao());
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
    EXPECT_EQ(Modo(outra.path()), modoOutra);
}

} // namespace
