#pragma once
// Qt's own warnings about what the program tells the player in its own words.
// Where nothing opens a file or there is no sound device, Qt writes its
// failure on stderr while the program says it in a message box: while a
// CallarAvisosQt lives, the messages Qt gives on its thread that begin with
// one of its texts are dropped. Every other message goes where it went.
//
//   const CallarAvisosQt callar({"Unable to detect a launcher for"});
//   QDesktopServices::openUrl(url);
#include <initializer_list>
#include <vector>

class QString;

namespace brovena {

class CallarAvisosQt {
public:
    explicit CallarAvisosQt(std::initializer_list<const char*> inicios);
    ~CallarAvisosQt();
    CallarAvisosQt(const CallarAvisosQt&) = delete;
    CallarAvisosQt& operator=(const CallarAvisosQt&) = delete;

    // Whether a message of Qt's is dropped on this thread now.
    static bool Callado(const QString& mensaje);

private:
    std::vector<const char*> inicios_;
    const CallarAvisosQt* anterior_; // the one it stands in, on this thread
};

} // namespace brovena
