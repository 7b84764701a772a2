// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <chrono>
#include <memory>

class QPrinter;

// The program's one printer (a CUPS queue or a PDF file), kept from one print to the next so
// that its set-up survives. Making a QPrinter, and Qt's own set-up of a queue, ask the print
// server without a time limit; a server that stopped answering would hold the program there.
// So the printer is made when it is first needed, never at the start, and every use first
// asks the server with a time limit (PrintServer) and gives up with a German message when it
// stays silent. Lives on the GUI thread.
class ProgramPrinter {
public:
    // A few seconds: long enough for a busy server, short enough to wait for.
    static constexpr std::chrono::milliseconds kAnswerLimit{4000};

    // Makes its printer when it is first needed.
    explicit ProgramPrinter(std::chrono::milliseconds answerLimit = kAnswerLimit);
    // Uses `printer`, which the caller keeps alive as long as this.
    explicit ProgramPrinter(QPrinter& printer, std::chrono::milliseconds answerLimit = kAnswerLimit);
    ~ProgramPrinter();

    ProgramPrinter(const ProgramPrinter&) = delete;
    ProgramPrinter& operator=(const ProgramPrinter&) = delete;

    struct Job {
        QPrinter* printer = nullptr; // none when the job cannot start
        QString failure;             // why not, for the user
    };

    // For a print job: the printer once it is known to take the job. A printer without a queue
    // or file takes the server's default queue of the moment (one may have been added since the
    // program started); a queue that is gone, does not accept jobs or whose server is silent
    // stops the job before it starts.
    Job forJob();

    // For the printer set-up, which lists the server's queues: nullptr and a German message in
    // *failure when the server does not answer.
    QPrinter* forSetup(QString* failure);

    // Whether the printer has been made (or was given).
    bool exists() const { return m_printer != nullptr; }

private:
    QPrinter& printer();

    std::chrono::milliseconds m_answerLimit;
    std::unique_ptr<QPrinter> m_made;
    QPrinter* m_printer = nullptr;
};
