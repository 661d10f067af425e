#include "model/project_start.h"

#include "model/boundary_file.h"
#include "model/construction_file.h"
#include "model/derive.h"
#include "model/heading_file.h"
#include "ui/settings.h"

namespace vaprix {

void loadProjectAtStart(const Settings& settings, const MessageTable& messages, Project& project) {
    // a file without BL or BR lines keeps the default surfaces
    newConstruction(project.construction, messages);
    readConstruction(settings.D4, settings.constructionFile, project.construction);
    project.construction.fileName = settings.constructionFile.substr(0, kFileNameLength);
    recomputeAfterLoad(project.construction);

    newBoundaryConditions(project.boundary);
    readBoundaryConditions(settings.D2, settings.boundaryFile, project.boundary);
    project.boundary.fileName = settings.boundaryFile.substr(0, kFileNameLength);
    recomputeHumidityAfterLoad(project.boundary);

    readReportHeading(settings.D3, settings.headingFile, project.heading);
}

} // namespace vaprix
